// The whole battle simulation of the game's own warrior templates, two sides
// facing each other in an arena: one frame at 60 fps (physics, navigation,
// trees, animation, arrows), with where its time goes; a whole battle
// headless, as a multiple of real time; and the battle of a level as a
// player meets it, the whole game running headless.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "bench/LevelBoard.h"
#include "content/GameConfig.h"
#include "content/GameContent.h"
#include "content/templates/GameTemplates.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/ai/CombatTasks.h"
#include "game/settings/Localizator.h"
#include "game/shell/Singleton.h"
#include "tests/game/battlecontent/BattleArena.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

// Seconds spent in one engine service's frame hook.
struct ServiceTimer {
  std::string name;
  double seconds = 0;
};

// The frame hooks of the services that take part in a battle, each timed.
struct ServiceTimers {
  std::vector<std::unique_ptr<ServiceTimer>> timers;

  // Makes the services now, so that each hook is known by name.
  explicit ServiceTimers(Engine::Runtime& runtime) {
    TimeHookOf<float>(runtime.Hooks().fixedStep, "physics", [&] { runtime.Service<Engine::PhysicsWorld>(); });
    TimeHookOf<>(runtime.Hooks().lateUpdate, "navigation", [&] { runtime.Service<Engine::NavMesh>(); });
    TimeHookOf<>(runtime.Hooks().lateUpdate, "animation", [&] { runtime.Service<Engine::AnimatorSystem>(); });
  }

  // Wraps the hook that `makeService` adds in a timer.
  template <class... Args>
  void TimeHookOf(std::vector<std::function<void(Args...)>>& hooks, const char* name,
                  const std::function<void()>& makeService) {
    const size_t before = hooks.size();
    makeService();
    if (hooks.size() != before + 1) return;
    auto* timer = timers.emplace_back(std::make_unique<ServiceTimer>(ServiceTimer{name})).get();
    hooks.back() = [timer, hook = hooks.back()](Args... args) {
      const auto start = Clock::now();
      hook(args...);
      timer->seconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
  }

  void Reset() {
    for (auto& timer : timers) timer->seconds = 0;
  }

  // Each service's share per frame, and what is left of `totalSeconds` as `rest`.
  void Report(benchmark::State& state, double frames, double totalSeconds, const std::string& rest) const {
    double services = 0;
    for (const auto& timer : timers) {
      state.counters[timer->name + " ms"] = benchmark::Counter(timer->seconds * 1e3 / frames);
      services += timer->seconds;
    }
    state.counters[rest + " ms"] = benchmark::Counter((totalSeconds - services) * 1e3 / frames);
  }
};

Engine::RuntimeConfig BenchConfig(const char* folder) {
  // Every strike is logged; the log's own cost is not the battle's.
  Engine::Debug::SetLevel(Engine::LogLevel::Warning);
  Core::Singleton<>::ResetForNewRun();
  Localization::Localizator::ResetForNewRun();
  Engine::RuntimeConfig config;
  config.persistentDataPath = (std::filesystem::temp_directory_path() / folder).string();
  config.assetPath = MERGESIEGE_ASSET_DIR;
  config.seed = 1;
  return config;
}

struct Battle {
  std::unique_ptr<Engine::Runtime> runtime;
  std::unique_ptr<ServiceTimers> services;
  std::unique_ptr<Testing::BattleArena> arena;

  explicit Battle(int combatants) {
    runtime = std::make_unique<Engine::Runtime>(BenchConfig("mergesiege-bench-battle"));
    services = std::make_unique<ServiceTimers>(*runtime);
    Content::Templates::RegisterGameTemplates(runtime->Templates());
    Vantor::Fight::RegisterCombatTasks(runtime->Service<Engine::Behaviour::TaskRegistry>());
    arena = std::make_unique<Testing::BattleArena>(*runtime, combatants);
    runtime->Frame(FrameTime);
    arena->SwitchOn();
  }
};

void ReportBreakdown(benchmark::State& state, const Battle& battle, double totalSeconds) {
  battle.services->Report(state, static_cast<double>(state.iterations()), totalSeconds, "trees+warriors+arrows");
  state.counters["alive"] = benchmark::Counter(
      Testing::BattleArena::Alive(battle.arena->players) + Testing::BattleArena::Alive(battle.arena->defenders));
}

// One frame in the thick of the fight: the sides have met and are trading
// blows. Every run measures the same second of the same battle.
void BattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  battle.runtime->RunSeconds(3, FrameTime);
  battle.services->Reset();
  double total = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    battle.runtime->Frame(FrameTime);
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  ReportBreakdown(state, battle, total);
}

// A whole battle, until one side is gone (or two minutes of game time).
void WholeBattle(benchmark::State& state) {
  double simulated = 0, spent = 0;
  for (auto _ : state) {
    Battle battle(static_cast<int>(state.range(0)));
    const auto start = Clock::now();
    double seconds = 0;
    while (!battle.arena->IsOver() && seconds < 120) {
      battle.runtime->Frame(FrameTime);
      seconds += FrameTime;
    }
    spent += std::chrono::duration<double>(Clock::now() - start).count();
    simulated += seconds;
  }
  state.counters["battle seconds"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
  state.counters["x real time"] = benchmark::Counter(simulated / spent);
}

// The battle of a level as a player meets it: the whole game booted
// headless over a save of the board the bot reaches there, the battle button
// pressed, the level's castle, the bot's held-pointer sweeps, and the game's
// own frame loop until the outcome. Timed from the press of the button.
void LevelBattle(benchmark::State& state) {
  const BenchLevels::LevelBoard board = BenchLevels::BoardForLevel10();
  double simulated = 0, spent = 0, frames = 0;
  std::unique_ptr<ServiceTimers> lastServices;
  for (auto _ : state) {
    const Engine::RuntimeConfig config = BenchConfig("mergesiege-bench-level");
    std::filesystem::remove_all(config.persistentDataPath);
    Engine::Runtime runtime(config);
    auto services = std::make_unique<ServiceTimers>(runtime);
    BenchLevels::SaveProgressFor(board);
    Content::GameConfig game;
    game.analyticIsActive = false;
    Content::Boot(runtime, game);
    Automation::ScriptOptions toTheBoard;
    toTheBoard.quitWhenDone = false;
    Automation::ScriptRunner(runtime, Automation::ScriptParser::Parse("wait 4\n"), toTheBoard).RunToEnd(FrameTime);

    services->Reset();
    const std::uint64_t firstFrame = runtime.TimeData().frameCount;
    const auto start = Clock::now();
    const std::string script = "click BattleButton\nwait 1\n" + BenchLevels::BotSweeps(board.reserves) + "wait-outcome 300\n";
    Automation::ScriptRunner battle(runtime, Automation::ScriptParser::Parse(script), toTheBoard);
    battle.RunToEnd(FrameTime);
    spent += std::chrono::duration<double>(Clock::now() - start).count();
    const double played = static_cast<double>(runtime.TimeData().frameCount - firstFrame);
    frames += played;
    simulated += played * FrameTime;
    if (battle.GetStatus() != Automation::ScriptRunner::Status::Completed)
      state.SkipWithError(battle.Failure().c_str());
    runtime.Shutdown();
    lastServices = std::move(services);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["battle seconds"] = benchmark::Counter(simulated / runs);
  state.counters["x real time"] = benchmark::Counter(simulated / spent);
  lastServices->Report(state, frames / runs, spent / runs, "rest");
}

}  // namespace

BENCHMARK(BattleFrame)->Arg(50)->Arg(150)->Arg(500)->Arg(1000)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBattle)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LevelBattle)->Unit(benchmark::kMillisecond)->Iterations(1);

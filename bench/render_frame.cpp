// Frame time of the whole frame (simulation and drawing) under the software
// rasteriser at the game's portrait size, offscreen: the game's own merge board
// with six warriors bought (also with the screen's two samples per pixel, and
// left idle), a battle arena of 300 warriors of the game's own templates (also
// with the screen's samples), and stand-ins made of engine primitives. Each
// runs with every core llvmpipe wants and again with two rasteriser threads,
// the figure of a two-core phone.
// The counters give the draw calls of the last frame (none when it was left on
// the screen) and the CPU time of every thread per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "bench/LevelBoard.h"
#include "content/GameContent.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/SettingsStore.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr float FrameTime = 1.0f / 60.0f;

// llvmpipe reads its thread count when the GL context's screen is made, so the
// setting must be in place before the context.
class RasteriserThreads {
 public:
  explicit RasteriserThreads(int threads) {
    if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
  }
};

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string FreshDataFolder() {
  const std::string path = "/tmp/mergesiege-bench-render";
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

class RenderBench {
 public:
  explicit RenderBench(int rasteriserThreads, int samples = 1)
      : _threads(rasteriserThreads),
        _runtime(RuntimeConfig{.persistentDataPath = FreshDataFolder(), .assetPath = MERGESIEGE_ASSET_DIR}) {
    Screen::SetSize(Width, Height);
    _context = std::make_unique<Platform::OffscreenContext>(Width, Height, samples);
    Render().Attach(*_context);
  }
  ~RenderBench() { Render().Detach(); }

  Runtime& runtime() { return _runtime; }
  Render::RenderService& Render() { return _runtime.Service<Render::RenderService>(); }

  void Camera(Vector3 at, Vector3 lookAt) {
    GameObject* eye = _runtime.CreateObject("Main Camera");
    eye->transform().SetPosition(at);
    eye->transform().LookAt(lookAt);
    eye->AddComponent<Engine::Camera>()->SetMain(true);
  }

  void Figure(std::shared_ptr<Mesh> mesh, Vector3 at, Color color, bool castShadows = true) {
    GameObject* object = _runtime.CreateObject("Figure");
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(Material::Create("Figure", color));
    renderer->SetCastShadows(castShadows);
  }

  // A warrior of three parts sharing their meshes with every other such warrior.
  void StandIn(Vector3 at, Color color) {
    static const auto body = MeshFactory::Capsule(0.25f, 1.0f, 8);
    static const auto head = MeshFactory::Sphere(0.18f, 8, 6);
    static const auto blade = MeshFactory::Box({0.06f, 0.6f, 0.06f});
    Figure(body, at + Vector3(0, 0.5f, 0), color);
    Figure(head, at + Vector3(0, 1.15f, 0), Color(0.95f, 0.8f, 0.65f));
    Figure(blade, at + Vector3(0.3f, 0.6f, 0.1f), Color(0.8f, 0.8f, 0.85f));
  }

  void Label(UI::Canvas& canvas, const std::string& text, Vector2 at) {
    GameObject* object = _runtime.CreateObject("Label", &canvas.transform());
    auto& rect = UI::RectTransform::Of(*object);
    rect.SetSizeDelta({300, 60});
    rect.SetAnchoredPosition(at);
    auto* label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(36);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
  }

  void Button(UI::Canvas& canvas, Vector2 at) {
    GameObject* object = _runtime.CreateObject("Button", &canvas.transform());
    auto& rect = UI::RectTransform::Of(*object);
    rect.SetSizeDelta({200, 90});
    rect.SetAnchoredPosition(at);
    auto* image = object->AddComponent<UI::Image>();
    image->SetShape(UI::ImageShape::RoundedRectangle);
    image->SetColor(Color(0.95f, 0.7f, 0.15f));
  }

  UI::Canvas& Overlay() { return *_runtime.CreateObject("Canvas")->AddComponent<UI::Canvas>(); }

  void Frame() {
    _runtime.Frame(FrameTime);
    // A multisampled frame is resolved, as a window's swap would, before it can be read.
    if (Render().LastFrameDrawn()) _context->BindForReading();
    // Reading a pixel waits for the frame to be finished.
    benchmark::DoNotOptimize(Platform::ScreenCapture::Read(1, 1));
  }

  // A still scene is drawn once and then left on the screen, as the game does;
  // `EveryFrame` draws it again each frame, to measure the drawing itself.
  enum class Redraw { AsTheGameDoes, EveryFrame };

  // Boots the game and plays `script` to its end (a failing one skips the
  // bench), then measures the frames that follow as the game draws them.
  void BootPlayAndMeasure(benchmark::State& state, const std::string& script) {
    Automation::ScriptRunner runner(_runtime, Automation::ScriptParser::Parse(script), {.quitWhenDone = false});
    Content::Boot(_runtime);
    while (runner.GetStatus() == Automation::ScriptRunner::Status::Running) _runtime.Frame(FrameTime);
    if (runner.GetStatus() == Automation::ScriptRunner::Status::Failed) state.SkipWithError(runner.Failure().c_str());
    Measure(state);
  }

  void Measure(benchmark::State& state, Redraw redraw = Redraw::AsTheGameDoes) {
    for (int i = 0; i < 3; ++i) Frame();  // the first frames upload the geometry and compile the shaders
    const double cpuBefore = ProcessCpuMs();
    double drawnPixels = 0;
    for (auto _ : state) {
      if (redraw == Redraw::EveryFrame) Render().Invalidate();
      Frame();
      drawnPixels += Render().LastFrameParts().Area();
    }
    // The rasteriser's threads as well as the game's: under a busy machine's
    // sharing of the cores, the work a frame costs.
    state.counters["all_threads_cpu_ms"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(Render().LastFrameDrawCalls());
    // How much of the screen a frame draws again, on average.
    state.counters["drawn_share"] = drawnPixels / (static_cast<double>(state.iterations()) * Width * Height);
  }

 private:
  RasteriserThreads _threads;
  Runtime _runtime;
  std::unique_ptr<Platform::OffscreenContext> _context;
};

// The game booted as a player would find it with a balance to spend, and six
// warriors bought onto the board (its merge hint keeps moving).
constexpr const char* BuySixWarriors =
    "wait 3\n"
    "click SwordmanButton\nclick SwordmanButton\nclick SwordmanButton\n"
    "click ArcherButton\nclick ArcherButton\nclick ArcherButton\n"
    "wait 1\n";
// The same board left alone with nothing bought: nothing on it moves.
constexpr const char* LeaveTheBoardAlone = "wait 4\n";

void MeasureGameBoard(benchmark::State& state, const char* script, int samples = 1) {
  RenderBench bench(static_cast<int>(state.range(0)), samples);
  bench.runtime().Settings().SetInt("MergeTutorial", 5);
  bench.runtime().Settings().SetInt("CurrencyAmount", 5000);
  bench.BootPlayAndMeasure(state, script);
}

void BM_GameBoardFrame(benchmark::State& state) { MeasureGameBoard(state, BuySixWarriors); }
BENCHMARK(BM_GameBoardFrame)->ArgName("threads")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// With the two samples per pixel that the window and the screenshots draw with.
void BM_GameBoardFrameMultisampled(benchmark::State& state) {
  MeasureGameBoard(state, BuySixWarriors, Platform::WindowOptions().samples);
}
BENCHMARK(BM_GameBoardFrameMultisampled)->ArgName("threads")->Arg(2)->Unit(benchmark::kMillisecond);

void BM_IdleGameBoardFrame(benchmark::State& state) { MeasureGameBoard(state, LeaveTheBoardAlone); }
BENCHMARK(BM_IdleGameBoardFrame)->ArgName("threads")->Arg(2)->Unit(benchmark::kMillisecond);

// 300 warriors of the game's templates, every kind and level, half of them the
// castle's defenders, standing in ranks on an open field with their badges.
void MeasureBattleOf300GameWarriors(benchmark::State& state, int samples = 1) {
  RenderBench bench(static_cast<int>(state.range(0)), samples);
  Content::RegisterAll(bench.runtime());
  Content::Templates::RegisterGameTemplates(bench.runtime().Templates());
  bench.Camera({0, 22, -26}, {0, 0, 2});
  bench.Figure(MeshFactory::Box({40, 0.2f, 50}), {0, -0.1f, 0}, Color(0.45f, 0.6f, 0.35f), false);
  const std::vector<std::string> kinds = Content::Templates::WarriorTemplateNames();
  constexpr int Columns = 15;
  for (int i = 0; i < 300; ++i) {
    const std::string& name = kinds[static_cast<size_t>(i / 2) % kinds.size()];
    const bool defender = i % 2 == 1;
    const Vector3 at{static_cast<float>(i % Columns) * 1.8f - 12.6f, 0, static_cast<float>(i / Columns) * 1.8f - 17};
    const Quaternion facing = Quaternion::Euler(0, defender ? 180.0f : 0.0f, 0);
    bench.runtime().Templates().Instantiate(defender ? "Defender_" + name : name, at, facing);
  }
  // A battle moves all the time; these warriors only breathe.
  bench.Measure(state, RenderBench::Redraw::EveryFrame);
}

void BM_BattleOf300GameWarriorsFrame(benchmark::State& state) { MeasureBattleOf300GameWarriors(state); }
BENCHMARK(BM_BattleOf300GameWarriorsFrame)->ArgName("threads")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// As the window draws it, with its samples per pixel and the resolve of the whole screen.
void BM_BattleOf300GameWarriorsFrameMultisampled(benchmark::State& state) {
  MeasureBattleOf300GameWarriors(state, Platform::WindowOptions().samples);
}
BENCHMARK(BM_BattleOf300GameWarriorsFrameMultisampled)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The battle of level 10 as a player meets it: the game booted over the
// board the bot brings there, the bot's warriors deployed, and the fight
// five seconds on.
void MeasureLevelBattle(benchmark::State& state, int samples = 1) {
  Debug::SetLevel(LogLevel::Warning);  // every strike is logged; the log's own cost is not the frame's
  RenderBench bench(static_cast<int>(state.range(0)), samples);
  const BenchLevels::LevelBoard board = BenchLevels::BoardForLevel10();
  BenchLevels::SaveProgressFor(board);
  bench.BootPlayAndMeasure(state,
                           "wait 4\nclick BattleButton\nwait 1\n" + BenchLevels::BotSweeps(board.reserves) + "wait 5\n");
}

// A fixed number of frames, so that every run measures the same stretch of the fight.
void BM_LevelBattleFrame(benchmark::State& state) { MeasureLevelBattle(state); }
BENCHMARK(BM_LevelBattleFrame)->ArgName("threads")->Arg(2)->Iterations(240)->Unit(benchmark::kMillisecond);

// As the window draws it, with its samples per pixel.
void BM_LevelBattleFrameMultisampled(benchmark::State& state) {
  MeasureLevelBattle(state, Platform::WindowOptions().samples);
}
BENCHMARK(BM_LevelBattleFrameMultisampled)->ArgName("threads")->Arg(2)->Iterations(240)->Unit(benchmark::kMillisecond);

// A board of engine primitives: 16 cells, five three-part figures, a label and buttons.
void BM_MergeBoardFrame(benchmark::State& state) {
  RenderBench bench(static_cast<int>(state.range(0)));
  bench.Camera({0, 14, -11}, {0, 0, 1});
  bench.Figure(MeshFactory::Box({30, 0.2f, 30}), {0, -0.1f, 0}, Color(0.45f, 0.6f, 0.35f), false);
  const auto cell = MeshFactory::Box({1.8f, 0.2f, 1.8f});
  for (int x = 0; x < 4; ++x)
    for (int z = 0; z < 4; ++z)
      bench.Figure(cell, {(x - 1.5f) * 2, 0.1f, (z - 1.5f) * 2}, Color(0.8f, 0.75f, 0.6f), false);
  for (int i = 0; i < 5; ++i) bench.StandIn({(i - 2) * 2.0f, 0.2f, (i % 2) * 2.0f}, Color(0.2f, 0.4f, 0.9f));
  UI::Canvas& canvas = bench.Overlay();
  bench.Label(canvas, "Уровень 3", {0, 400});
  bench.Label(canvas, "1250", {150, 440});
  for (int i = 0; i < 3; ++i) bench.Button(canvas, {(i - 1) * 180.0f, -380});
  bench.Measure(state, RenderBench::Redraw::EveryFrame);
}
BENCHMARK(BM_MergeBoardFrame)->ArgName("threads")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// 300 three-part stand-ins sharing three meshes: the drawing cost with no batching left to do.
void BM_BattleOf300StandInsFrame(benchmark::State& state) {
  RenderBench bench(static_cast<int>(state.range(0)));
  bench.Camera({0, 14, -11}, {0, 0, 1});
  bench.Figure(MeshFactory::Box({30, 0.2f, 30}), {0, -0.1f, 0}, Color(0.45f, 0.6f, 0.35f), false);
  for (int i = 0; i < 300; ++i) {
    const Vector3 at{static_cast<float>(i % 20) * 1.0f - 10, 0, static_cast<float>(i / 20) * 1.2f - 6};
    bench.StandIn(at, i % 2 == 0 ? Color(0.2f, 0.4f, 0.9f) : Color(0.9f, 0.25f, 0.2f));
  }
  bench.Measure(state, RenderBench::Redraw::EveryFrame);
}
BENCHMARK(BM_BattleOf300StandInsFrame)->ArgName("threads")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

// The game itself, headless, buying warriors and throwing them into the trash,
// killed hundreds of times at moments drawn from a fixed seed. After every
// kill the board and the balance that a restart finds must come from one
// moment: the balance is the starting balance less the price of every purchase
// the stored price levels count, plus the refund of every warrior bought that
// is no longer on the saved board.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileJournal.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/serialization/NrbfException.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveLoadSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileContents.h"

extern char** environ;

namespace {

using Testing::ReadText;
using Testing::WriteText;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int StartBalance = 1'000'000'000;
constexpr int Players = 4;
constexpr int KillsPerPlayer = 60;
constexpr int CyclesTimed = 5;      // the kills fall within the time a run takes to play these
constexpr int CyclesPerRun = 1000;  // more than any run lives to play
constexpr std::uint32_t MomentsSeed = 20240611;
constexpr const char* TrashCell = "12";  // right after the twelve starting cells

// With the default prices the n-th purchase of a kind costs 100 + 50 (n - 1)
// and the trash refunds three quarters of the next price of the stack's kind.
int Price(int level) { return 100 + 50 * level; }

long long Spent(int bought) {
  long long total = 0;
  for (int level = 0; level < bought; ++level) total += Price(level);
  return total;
}

// The script throws every warrior away before the next purchase, also after a
// restart (its first step empties the cell a kill may have left occupied), so
// the j-th warrior of a kind is thrown away while its kind's price level is j.
long long Refunded(int sold) {
  long long total = 0;
  for (int level = 1; level <= sold; ++level) total += Price(level) * 3 / 4;
  return total;
}

struct Stack {
  int cell;
  std::string kind;
  int level;
  int amount;
  bool operator==(const Stack&) const = default;
};

// What a restart of the game finds.
struct Progress {
  int balance = StartBalance;
  int warriorLevel = 0;
  int archerLevel = 0;
  std::vector<Stack> board;
  bool operator==(const Progress&) const = default;

  int OnBoard(const std::string& kind) const {
    int count = 0;
    for (const Stack& stack : board) count += stack.kind == kind ? 1 : 0;
    return count;
  }
  long long ExpectedBalance() const {
    return StartBalance - Spent(warriorLevel) - Spent(archerLevel) + Refunded(warriorLevel - OnBoard("Swordman")) +
           Refunded(archerLevel - OnBoard("Archer"));
  }
};

std::ostream& operator<<(std::ostream& out, const Progress& progress) {
  out << "balance " << progress.balance << ", swordmen bought " << progress.warriorLevel << ", archers bought "
      << progress.archerLevel << ", board [";
  for (const Stack& stack : progress.board)
    out << " cell " << stack.cell << ": " << stack.kind << " level " << stack.level << " x" << stack.amount;
  return out << " ]";
}

std::string KindName(WarriorType kind) {
  switch (kind) {
    case WarriorType::Swordman: return "Swordman";
    case WarriorType::Archer: return "Archer";
    case WarriorType::Giant: return "Giant";
    case WarriorType::Elephant: return "Elephant";
  }
  return "unknown";
}

std::string Script(int cycles, bool quitAtEnd) {
  std::string script = "wait 4\ndump\n";  // the board is open; what did the restart find?
  for (int i = 0; i < cycles; ++i)
    for (const char* button : {"SwordmanButton", "ArcherButton"})
      script += std::string("drag-cell 0 ") + TrashCell + "\nclick " + button + "\n";
  return script + (quitAtEnd ? "quit\n" : "wait 100000\n");
}


// One run of the game's executable over a data folder, its output discarded.
class GameRun {
 public:
  GameRun(const std::string& dataFolder, const std::string& scriptFile, const std::string& stateOut) {
    std::vector<std::string> arguments = {MERGESIEGE_EXECUTABLE, "--headless",  "--ads",       "off",
                                          "--analytics",         "off",         "--data-dir",  dataFolder,
                                          "--script",            scriptFile,    "--state-out", stateOut};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(std::string("cannot start the game: ") + std::strerror(failure));
  }
  ~GameRun() {
    if (_pid > 0) Kill();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // False when the game had ended by itself before the kill.
  bool Kill() {
    const bool wasRunning = ::waitpid(_pid, &_status, WNOHANG) == 0;
    if (wasRunning) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, &_status, 0);
    }
    _pid = 0;
    return wasRunning;
  }
  // The exit code of a run left to end by itself; -1 when it did not exit normally.
  int Wait() {
    ::waitpid(_pid, &_status, 0);
    _pid = 0;
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
  }

 private:
  pid_t _pid = 0;
  int _status = 0;
};

// A player's data folder, played by run after run of the game, each killed
// at a moment of its own. Players run side by side, each on its own thread.
class KilledPlayer {
 public:
  KilledPlayer(int number, const Testing::TempFolder& scripts)
      : _name("player " + std::to_string(number)), _scripts(scripts), _moments(MomentsSeed + number) {
    // Past the board tutorial, with plenty of money.
    WriteText(_data.File(Engine::SettingsStore::FileName),
              nlohmann::json{{"CurrencyAmount", StartBalance}, {"MergeTutorial", 5}}.dump());
  }

  void Play(int kills) {
    // Two uninterrupted runs tell how long a run takes to open the board and then to play a few cycles.
    const auto opening = TimedRun("opening.txt").opening;
    const auto playing = TimedRun("cycles.txt").playing;
    _last = AsRestarted();
    ExpectOneMoment(_last, "after the uninterrupted runs");
    ASSERT_EQ(_last.warriorLevel, CyclesTimed) << _name << LogTail();

    for (int kill = 1; kill <= kills && !::testing::Test::HasFailure(); ++kill) {
      // Most kills fall while the run buys and sells; some while it starts and finishes an interrupted save.
      // The buying ones wait for the board to open first, so that a slower machine still plays before each kill.
      const bool whileStarting = kill % 8 == 0;
      const std::string firstDump = _dumps.File("run" + std::to_string(kill) + ".json");
      const std::string when = _name + ", kill " + std::to_string(kill);
      GameRun run(_data.Path(), _scripts.File("endless.txt"), firstDump);
      if (whileStarting) {
        std::this_thread::sleep_for(std::chrono::microseconds(Uniform(0, opening.count())));
      } else {
        ASSERT_TRUE(AwaitBoard(firstDump)) << when << ": the board never opened" << LogTail();
        std::this_thread::sleep_for(std::chrono::microseconds(Uniform(0, playing.count())));
      }
      ASSERT_TRUE(run.Kill()) << when << ": the run ended before its kill" << LogTail();

      if (const std::optional<Progress> seen = FirstDump(firstDump)) {
        EXPECT_EQ(*seen, _last) << when << ": the run started from another state than the last kill left";
        ++_restartsSeen;
      }
      const Progress found = AsRestarted();
      ExpectOneMoment(found, when);
      EXPECT_GE(found.warriorLevel, _last.warriorLevel) << when << ": a purchase was lost";
      EXPECT_GE(found.archerLevel, _last.archerLevel) << when << ": a purchase was lost";
      _last = found;
    }

    // One last start without a kill finds the same.
    ASSERT_EQ(GameRun(_data.Path(), _scripts.File("opening.txt"), _dumps.File("last.json")).Wait(), 0) << LogTail();
    EXPECT_EQ(FirstDump(_dumps.File("last.json")), _last) << _name;
  }

  const std::string& Name() const { return _name; }
  const Progress& Last() const { return _last; }
  int RestartsSeen() const { return _restartsSeen; }

 private:
  struct RunTimes {
    std::chrono::microseconds opening;  // from the start until the board is open
    std::chrono::microseconds playing;  // from then until the run has ended
  };

  // Each part timed on its own, so that a slow start does not eat into the time the kills spread over.
  RunTimes TimedRun(const std::string& script) {
    const std::string dump = _dumps.File("timed.json");
    fs::remove(dump);
    const Clock::time_point started = Clock::now();
    GameRun run(_data.Path(), _scripts.File(script), dump);
    EXPECT_TRUE(AwaitBoard(dump)) << _name << ": the board never opened" << LogTail();
    const Clock::time_point boardOpen = Clock::now();
    EXPECT_EQ(run.Wait(), 0) << _name << LogTail();
    return {std::chrono::duration_cast<std::chrono::microseconds>(boardOpen - started),
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - boardOpen)};
  }

  long long Uniform(long long from, long long length) {
    return std::uniform_int_distribution<long long>(from, from + std::max(length, 1ll))(_moments);
  }

  // Reads the data folder as the next start of the game does (finishing an
  // interrupted save first), from a copy, so that the next run still finds
  // the folder exactly as the kill left it.
  Progress AsRestarted() {
    // The engine keeps one current runtime for the whole process.
    static std::mutex oneRuntimeAtATime;
    const std::lock_guard<std::mutex> lock(oneRuntimeAtATime);
    fs::remove_all(_restart.Path());
    fs::create_directories(_restart.Path());
    for (const char* name : {Engine::SettingsStore::FileName, "MergeData.dat", Engine::FileJournal::FileName})
      if (fs::exists(_data.File(name))) fs::copy_file(_data.File(name), _restart.File(name));
    Engine::RuntimeConfig config;
    config.persistentDataPath = _restart.Path();
    Engine::Runtime game(config);
    EXPECT_FALSE(fs::exists(_restart.File(std::string(Engine::SettingsStore::FileName) + ".bad")))
        << _name << ": the settings file is damaged: " << ReadText(_data.File(Engine::SettingsStore::FileName));
    Progress progress;
    progress.balance = game.Settings().GetInt("CurrencyAmount", 0);
    progress.warriorLevel = game.Settings().GetInt("AddUnitLevel", 0);
    progress.archerLevel = game.Settings().GetInt("UpgradeUnitAmountLevel", 0);
    try {
      const MergeUnitsList board = SaveLoadSystem::SaveLoadSystem<MergeUnitsList>("MergeData").GetLoadedData();
      if (board.MergeUnitsDataList() != nullptr)
        for (const MergeUnitData& record : *board.MergeUnitsDataList())
          progress.board.push_back({record.CellID(), KindName(record.WarriorType()), record.Level(), record.Amount()});
    } catch (const Engine::Serialization::NrbfException& damaged) {
      ADD_FAILURE() << _name << ": the board file is damaged: " << damaged.what();
    }
    return progress;
  }

  // Waits, within a bound, for a run's first dump: its board is open then.
  static bool AwaitBoard(const std::string& firstDump) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
    while (!FirstDump(firstDump)) {
      if (Clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // What the game showed in its first dump of a run: the state its restart found.
  static std::optional<Progress> FirstDump(const std::string& file) {
    const nlohmann::json dump = nlohmann::json::parse(ReadText(file), nullptr, false);
    if (dump.is_discarded() || !dump.contains("economy")) return std::nullopt;  // killed before or while writing it
    Progress seen;
    seen.balance = dump["economy"]["balance"].get<int>();
    seen.warriorLevel = dump["settings"].value("AddUnitLevel", 0);
    seen.archerLevel = dump["settings"].value("UpgradeUnitAmountLevel", 0);
    for (const auto& cell : dump["board"]["cells"]) {
      const auto& stack = cell["stack"];
      if (!stack.is_null())
        seen.board.push_back({cell["index"].get<int>(), stack["kind"].get<std::string>(), stack["level"].get<int>(),
                              stack["amount"].get<int>()});
    }
    return seen;
  }

  void ExpectOneMoment(const Progress& found, const std::string& when) const {
    EXPECT_EQ(found.balance, found.ExpectedBalance()) << when << ": " << found;
    for (const Stack& stack : found.board)
      EXPECT_EQ(stack, (Stack{0, stack.kind, 1, 1})) << when << ": only the warrior just bought stands on the board";
    for (const char* leftAside : {"settings.json.bad", "MergeData.dat.bad"})
      EXPECT_FALSE(fs::exists(_data.File(leftAside))) << when << ": " << leftAside;
  }

  std::string LogTail() const {
    const std::string log = ReadText(_data.File("mergesiege.log"));
    return "\n" + log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
  }

  std::string _name;
  const Testing::TempFolder& _scripts;
  Testing::TempFolder _data;
  Testing::TempFolder _restart;
  Testing::TempFolder _dumps;
  std::mt19937 _moments;
  Progress _last;
  int _restartsSeen = 0;
};

TEST(KilledGameTest, EveryKillLeavesTheBoardAndTheBalanceOfOneMoment) {
  Testing::TempFolder scripts;
  WriteText(scripts.File("opening.txt"), Script(0, true));
  WriteText(scripts.File("cycles.txt"), Script(CyclesTimed, true));
  WriteText(scripts.File("endless.txt"), Script(CyclesPerRun, false));
  std::vector<std::unique_ptr<KilledPlayer>> players;
  for (int number = 1; number <= Players; ++number) players.push_back(std::make_unique<KilledPlayer>(number, scripts));
  std::vector<std::thread> threads;
  for (auto& player : players) threads.emplace_back([&player] { player->Play(KillsPerPlayer); });
  for (std::thread& thread : threads) thread.join();
  if (::testing::Test::HasFailure()) return;  // the players stopped at the first broken save

  // The kills must not have been too early to test anything.
  for (const auto& player : players) {
    EXPECT_GT(player->RestartsSeen(), KillsPerPlayer / 2) << player->Name() << ": most runs should open the board";
    EXPECT_GT(player->Last().warriorLevel, CyclesTimed + KillsPerPlayer / 4)
        << player->Name() << ": the runs should play";
  }
}

}  // namespace

/*
 * Connects the bot to the script runner and turns what it played into output and an exit code.
 * When the runner asks for commands, the feed takes a state dump and passes it to the bot; a
 * finished level comes back through a callback to Report, which writes its line and may check the
 * save. Conclude belongs after the game loop, because it judges the whole run from the bot's
 * levels, the runner's status and the first save fault.
 */
#include "app/AutoplaySession.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <ostream>
#include <sstream>

#include "app/ProcessMemory.h"
#include "app/SaveTool.h"
#include "app/automation/StateDump.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace {

// The feed keeps references to the bot and the runtime, so both must outlive the runner that holds
// these options. The dump is taken inside the call, so the bot decides on the state of that
// moment.
Automation::ScriptOptions FeedFrom(Autoplay::AutoplayBot& bot, Engine::Runtime& runtime) {
  Automation::ScriptOptions options;
  options.moreCommands = [&bot, &runtime] { return bot.Next(Automation::StateDump(runtime).Take()); };
  return options;
}

}  // namespace

// The runner's feed refers to _bot, so _bot has to stay declared before _runner: members are built
// in that order and destroyed in reverse.
AutoplaySession::AutoplaySession(Engine::Runtime& runtime, const GameOptions& options, const std::string& dataPath,
                                 std::ostream& out)
    : _options(options.autoplay),
      _dataPath(dataPath),
      _out(out),
      _bot(options.autoplay.levels, [this](const Autoplay::LevelRecord& record) { Report(record); }),
      _runner(runtime, {}, FeedFrom(_bot, runtime)) {
  // Leaves the memory peak of the start-up before this point out of the first level's figure.
  ProcessMemory::RestartPeak();
}

// Taken by value because the memory peak is added to the record here, before it is written.
void AutoplaySession::Report(Autoplay::LevelRecord record) {
  record.peakRssKb = ProcessMemory::PeakResidentKb();
  ProcessMemory::RestartPeak();
  if (_options.json)
    _out << Autoplay::ToJson(record).dump() << '\n';
  else
    _out << Autoplay::ProgressLine(record) << '\n';
  // Lets a reader of the output follow the run level by level, and keeps the finished lines if the
  // process dies later.
  _out.flush();
  // The check comes before the test of _fault, so later bad saves are still logged while the first
  // one stays the reported fault.
  if (_options.checkSaves && !SaveIsValid() && _fault.empty())
    _fault = fmt::format("the board save file is not valid after level {}", record.played);
}

// A save that does not exist yet counts as valid; otherwise the save tool runs in this process,
// with its messages caught in strings.
bool AutoplaySession::SaveIsValid() {
  const std::string file = _dataPath + "/MergeData.dat";
  if (!std::filesystem::exists(file)) return true;
  std::ostringstream dump;
  std::ostringstream problems;
  const int exitCode = RunSaveTool({"check", file}, dump, problems);
  if (exitCode != 0) Engine::Debug::LogError(fmt::format("save check of {}: {}", file, problems.str()));
  return exitCode == 0;
}

// Looks for the cause in a fixed order: save check, failed command, stuck bot, too few levels. The
// shortfall comes last because the earlier causes can bring it about, and they say more.
int AutoplaySession::Conclude(int loopExitCode) {
  const auto& levels = _bot.Levels();
  std::string fault = _fault;
  if (fault.empty() && _runner.GetStatus() == Automation::ScriptRunner::Status::Failed) fault = _runner.Failure();
  if (fault.empty() && !_bot.Stuck().empty()) fault = "the bot was stuck: " + _bot.Stuck();
  if (fault.empty() && static_cast<int>(levels.size()) < _options.levels)
    fault = fmt::format("the game ended after {} of {} levels", levels.size(), _options.levels);

  const auto won = std::count_if(levels.begin(), levels.end(), [](const auto& level) { return level.won; });
  // The level to play next: a last record of level 7 gives 8 if it was won and 7 if it was lost;
  // no records give 0.
  const int reached = levels.empty() ? 0 : levels.back().level + (levels.back().won ? 1 : 0);
  const double battleSeconds = std::accumulate(levels.begin(), levels.end(), 0.0,
                                               [](double sum, const auto& level) { return sum + level.battleSeconds; });
  const int balance = levels.empty() ? 0 : levels.back().balance;
  const int strength = levels.empty() ? 0 : levels.back().strength;
  if (_options.json) {
    nlohmann::ordered_json summary{{"played", levels.size()},  {"won", won},           {"lost", levels.size() - won},
                                   {"reachedLevel", reached},  {"balance", balance},   {"strength", strength},
                                   {"battleSeconds", battleSeconds}, {"fault", fault.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(fault)}};
    _out << nlohmann::ordered_json{{"summary", summary}}.dump() << '\n';
  } else {
    _out << fmt::format("{} levels played: {} won, {} lost; next level {}; balance {}; board strength {}; {:.1f} s "
                        "of battle\n",
                        levels.size(), won, levels.size() - won, reached, balance, strength, battleSeconds);
    if (!fault.empty()) _out << "autoplay stopped: " << fault << '\n';
  }
  _out.flush();
  // A fault overrides the loop's exit code, so a game that quit normally after 3 of 5 levels still
  // ends with 1.
  if (!fault.empty()) {
    Engine::Debug::LogError("Autoplay stopped: " + fault);
    return 1;
  }
  return loopExitCode;
}

// mkdtemp makes the folder and writes its final name over the X's in `pattern`, which is why the
// string itself is returned. An empty result means that no folder was made.
std::string FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mergesiege-autoplay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

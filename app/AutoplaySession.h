#pragma once
// `mergesiege autoplay`: the bot fed to the automation driver. The driver asks
// it for commands whenever the last ones have run, and the bot answers from a
// state dump of that frame, so it sees the game as the dump shows it and acts
// on it only through the scripted pointer. Each level is reported on `out` as
// it ends, and the run's summary once the game has shut down.
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "app/automation/ScriptRunner.h"
#include "app/autoplay/AutoplayBot.h"

namespace Engine {
class Runtime;
}

class AutoplaySession {
 public:
  AutoplaySession(Engine::Runtime& runtime, const GameOptions& options, const std::string& dataPath, std::ostream& out);

  // The exit code once the game's loop has ended: 1 when the bot stopped
  // short of its levels (a command failed, it was stuck, or a save check failed).
  int Conclude(int loopExitCode);

 private:
  void Report(Autoplay::LevelRecord record);
  bool SaveIsValid();

  const AutoplayOptions _options;
  const std::string _dataPath;
  std::ostream& _out;
  std::string _fault;
  Autoplay::AutoplayBot _bot;
  Automation::ScriptRunner _runner;
};

// Autoplay without --data-dir plays a fresh install in a new temporary folder.
std::string FreshDataFolder();

#pragma once
// Plays an automation script against a running game, frame by frame, through
// the scripted pointer: the same driver serves the executable (`--script`,
// headless or in the window) and the scenario tests. It hooks itself in front
// of the frame's input step, so what it presses in a frame is read in that
// frame. A command that cannot be done stops the script with a message that
// names its line.
#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation/Gesture.h"
#include "app/automation/HeldDeployment.h"
#include "app/automation/ScriptCommand.h"
#include "engine/core/Object.h"
#include "engine/input/ScriptedPointer.h"

namespace Engine {
class Runtime;
}

namespace Vantor::Fight {
class GameStateHandler;
}

namespace Automation {

struct ScriptOptions {
  // Ask the game to quit, through the quit notification, when the script has
  // run to its end or failed.
  bool quitWhenDone = true;
  // Where the last dump is written; when the script takes none, the state at
  // its end is dumped there. Empty: nowhere.
  std::string stateOut;
  // Where `dump` without a file writes (standard output when unset).
  std::ostream* dumpStream = nullptr;
  // Asked for the next commands whenever the given ones have all run, so that
  // a player who decides as it goes (a bot) can feed the runner; it answers
  // from the game's state in that frame. An empty answer ends the script.
  std::function<std::vector<ScriptCommand>()> moreCommands;
};

class ScriptRunner {
 public:
  enum class Status { Running, Completed, Failed };

  ScriptRunner(Engine::Runtime& runtime, std::vector<ScriptCommand> commands, ScriptOptions options = {});
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  Status GetStatus() const { return _status; }
  // The message of the line that failed, or empty.
  const std::string& Failure() const { return _failure; }
  const std::optional<nlohmann::ordered_json>& LastDump() const { return _lastDump; }

  // Headless: runs frames of a fixed length until the script is over and,
  // when it quits, until the game has shut down.
  void RunToEnd(float frameTime = 1.0f / 60.0f);
  // After the game's loop has ended: 0 when the script completed; otherwise 1,
  // and a game that quit before the script's end is logged as such.
  int Conclude() const;

 private:
  void Advance();
  bool TakeMoreCommands();
  bool ResumeDue() const;
  void PlayGestureFrame();
  void Execute(const ScriptCommand& command);
  void Begin(Gesture gesture);
  void HoldDeployment();
  void AwaitOutcome();
  void WriteDump(const std::string& file);
  void FailAt(const ScriptCommand& command, const std::exception& error);
  void Finish(Status status, bool quit);

  Engine::Runtime& _runtime;
  std::vector<ScriptCommand> _commands;
  ScriptOptions _options;
  Engine::ScriptedPointer _pointer;
  // The frame hook checks this so a runner may go before its runtime.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  size_t _next = 0;
  std::optional<Gesture> _gesture;
  // A deployment whose press is held; it is let go once it is done.
  std::optional<HeldDeployment> _deployment;
  // The game time by which the battle under way must have ended.
  std::optional<double> _outcomeDeadline;
  // The battle awaited, as the last search found it: looked for again only
  // once a search would no longer find it, not on every frame of the wait.
  Engine::Ref<Vantor::Fight::GameStateHandler> _awaitedBattle;
  std::uint64_t _resumeFrame = 0;
  double _resumeTime = 0;
  Status _status = Status::Running;
  std::string _failure;
  std::optional<nlohmann::ordered_json> _lastDump;
};

}  // namespace Automation

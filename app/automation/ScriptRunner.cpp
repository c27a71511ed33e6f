/*
 * Plays a list of commands from the runtime's input hook, running as many in one frame as it can
 * and pausing when one needs time, a frame or a gesture to pass. Work that lasts over frames sits
 * in _gesture, _deployment and _outcomeDeadline, which Advance serves in that order before it
 * takes another command. _resumeFrame and _resumeTime are the gate each pass has to get through. A
 * command that throws goes through FailAt to Finish, and the status set there ends the loop.
 */
#include "app/automation/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/automation/ScreenTargets.h"
#include "app/automation/ScriptError.h"
#include "app/automation/StateDump.h"
#include "engine/capture/ScreenCaptureService.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "game/battle/GameStateHandler.h"

namespace Automation {
namespace {

// Game time is summed from float frame lengths: a wait ends in the frame
// that reaches its end, not one frame later through rounding.
constexpr double TimeTolerance = 1e-6;

// first is the index of x within numbers. Nothing here checks the count, so the command must carry
// at least first + 2 numbers.
Engine::Vector2 ScreenPoint(const ScriptCommand& command, size_t first = 0) {
  return {static_cast<float>(command.numbers[first]), static_cast<float>(command.numbers[first + 1])};
}

// A point of the ground (x, 0, z), written as x and z.
HeldDeployment::GroundPoint GroundPoint(const ScriptCommand& command, size_t first = 0) { return ScreenPoint(command, first); }

Engine::Vector3 WorldPoint(const ScriptCommand& command, size_t first = 0) {
  return {static_cast<float>(command.numbers[first]), static_cast<float>(command.numbers[first + 1]),
          static_cast<float>(command.numbers[first + 2])};
}

// A folder that cannot be made does not throw here, as the error code takes it. The open then
// fails, and the flush test at the end reports it together with any failed write.
void WriteFile(const std::string& path, const std::string& text) {
  const std::filesystem::path file(path);
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error(fmt::format("cannot write '{}'", path));
}

}  // namespace

ScriptRunner::ScriptRunner(Engine::Runtime& runtime, std::vector<ScriptCommand> commands, ScriptOptions options)
    : _runtime(runtime), _commands(std::move(commands)), _options(std::move(options)), _pointer(runtime) {
  auto& input = runtime.Hooks().input;
  // The lambda holds this, so a runner must stay at one address. Deleting the copy operations in
  // the class rules out moves as well.
  input.insert(input.begin(), [this, alive = std::weak_ptr<bool>(_alive)] {
    if (alive.lock()) Advance();
  });
}

// The first loop plays the script. The second keeps the frames coming after Finish has asked for
// the quit, until the runtime reports it; with quitWhenDone off it is skipped and the game is left
// running.
void ScriptRunner::RunToEnd(float frameTime) {
  while (_status == Status::Running && !_runtime.HasQuit()) _runtime.Frame(frameTime);
  while (_options.quitWhenDone && !_runtime.HasQuit()) _runtime.Frame(frameTime);
}

int ScriptRunner::Conclude() const {
  if (_status == Status::Completed) return 0;
  if (_status == Status::Running) {
    // Advance moves _next on before it executes, so the command under way is the one before it. A
    // _next of 0 means none was taken.
    const ScriptCommand* pending = _next > 0 ? &_commands[_next - 1] : nullptr;
    Engine::Debug::LogError(pending != nullptr
                                ? fmt::format("The game quit before the script ended, at line {} ({})", pending->line,
                                              pending->text)
                                : std::string("The game quit before the script began"));
  }
  return 1;
}

void ScriptRunner::Advance() {
  while (_status == Status::Running && ResumeDue()) {
    if (_gesture) {
      PlayGestureFrame();
      continue;
    }
    // Reached only when the deployment's opening gesture has been played out, because _gesture is
    // tested first.
    if (_deployment) {
      HoldDeployment();
      continue;
    }
    if (_outcomeDeadline) {
      AwaitOutcome();
      continue;
    }
    // By now the last command's wait, gesture or deployment is over, so the script is not reported
    // complete halfway through a drag.
    if (_next == _commands.size() && !TakeMoreCommands()) {
      Finish(Status::Completed, _options.quitWhenDone);
      return;
    }
    // _next is raised before the call because HoldDeployment and AwaitOutcome later find their
    // command at _commands[_next - 1].
    const ScriptCommand& command = _commands[_next++];
    try {
      Execute(command);
    } catch (const std::exception& error) {
      FailAt(command, error);
    }
  }
}

// The commands that have run are let go, so a feed of many levels keeps no history.
bool ScriptRunner::TakeMoreCommands() {
  if (!_options.moreCommands) return false;
  std::vector<ScriptCommand> more = _options.moreCommands();
  if (more.empty()) return false;
  // Replacing the list is possible only because Advance gets here with no deployment or awaited
  // outcome that still needs _commands[_next - 1].
  _commands = std::move(more);
  _next = 0;
  return true;
}

// Both gates must be open; the one the last command did not set already lies in the past. A wait
// of 0.5 at time 2.0 sets _resumeTime to 2.5, and a frame at 2.4999995 passes, since the tolerance
// lifts it to 2.5000005.
bool ScriptRunner::ResumeDue() const {
  const auto& time = _runtime.TimeData();
  return time.frameCount >= _resumeFrame && time.time + TimeTolerance >= _resumeTime;
}

void ScriptRunner::PlayGestureFrame() {
  if (_gesture->PlayFrame(_pointer)) _gesture.reset();
  // One step a frame. The last step's effect (a click, a drop) happens in
  // this frame, so the next command sees it from the next frame on.
  _resumeFrame = _runtime.TimeData().frameCount + 1;
}

// A stalled deployment fails its line like any command that cannot be done.
void ScriptRunner::HoldDeployment() {
  bool done = false;
  try {
    done = _deployment->IsDone(_runtime.TimeData().time);
  } catch (const std::exception& error) {
    _deployment.reset();
    // The opening press is still down and no deployment is left to end it, so the pointer is
    // lifted directly instead of through a gesture.
    _pointer.Release();
    FailAt(_commands[_next - 1], error);
    return;
  }
  if (!done) {
    if (const auto along = _deployment->SweepPointer(_runtime.TimeData().time)) _pointer.MoveTo(*along);
    _resumeFrame = _runtime.TimeData().frameCount + 1;
    return;
  }
  // Cleared before the release starts; otherwise Advance would go back to holding the same
  // deployment once the release had played.
  _deployment.reset();
  Begin(Gesture::Release());
}

void ScriptRunner::AwaitOutcome() {
  // A scene holds one battle, so the one found stays the first a search would find.
  if (_awaitedBattle.Get() == nullptr || !_runtime.IsFoundBySearch(*_awaitedBattle))
    _awaitedBattle = _runtime.FindObjectOfType<Vantor::Fight::GameStateHandler>();
  const auto* handler = _awaitedBattle.Get();
  // The outcome is tested before the deadline, so a battle that ends in the very frame of its
  // deadline counts as ended. No resume frame is set, which lets the next command run in this same
  // frame.
  if (handler != nullptr && handler->Outcome()) {
    _outcomeDeadline.reset();
    return;
  }
  const ScriptCommand& command = _commands[_next - 1];
  if (handler == nullptr || _runtime.TimeData().time + TimeTolerance >= *_outcomeDeadline) {
    _outcomeDeadline.reset();
    FailAt(command, std::runtime_error(handler == nullptr ? "the battle closed before it ended"
                                                          : fmt::format("the battle did not end within {} seconds",
                                                                        command.numbers[0])));
    return;
  }
  _resumeFrame = _runtime.TimeData().frameCount + 1;
}

// Plays the gesture's first step at once, in the frame of its command.
void ScriptRunner::Begin(Gesture gesture) {
  _gesture = std::move(gesture);
  PlayGestureFrame();
}

void ScriptRunner::Execute(const ScriptCommand& command) {
  const ScreenTargets targets(_runtime);
  const auto& time = _runtime.TimeData();
  switch (command.kind) {
    case CommandKind::WaitSeconds: _resumeTime = time.time + command.numbers[0]; break;
    // At frame 40, a count of 3 resumes in frame 43. A count of 0 leaves the gate open, and the
    // next command follows in this frame.
    case CommandKind::WaitFrames: _resumeFrame = time.frameCount + static_cast<std::uint64_t>(command.numbers[0]); break;
    case CommandKind::Press: Begin(Gesture::Press(ScreenPoint(command))); break;
    case CommandKind::Move: Begin(Gesture::Move(ScreenPoint(command))); break;
    case CommandKind::Release: Begin(Gesture::Release()); break;
    case CommandKind::Tap: Begin(Gesture::Tap(ScreenPoint(command))); break;
    case CommandKind::TapWorld: Begin(Gesture::Tap(targets.WorldPoint(WorldPoint(command)))); break;
    case CommandKind::DragWorld:
      // Numbers 0 to 2 are the start and 3 to 5 the end. Both are worked out before Begin, so a
      // target that throws leaves the pointer untouched.
      Begin(Gesture::Drag(targets.WorldPoint(WorldPoint(command)), targets.WorldPoint(WorldPoint(command, 3))));
      break;
    case CommandKind::DragCell: {
      const auto from = targets.Cell(static_cast<int>(command.numbers[0]));
      Begin(Gesture::Drag(from, targets.Cell(static_cast<int>(command.numbers[1]))));
      break;
    }
    case CommandKind::Click: Begin(Gesture::Tap(targets.Element(command.argument))); break;
    case CommandKind::WaitOutcome:
      // Tested up front to give a script without a battle its own message. AwaitOutcome would take
      // the missing handler for a battle that closed.
      if (_runtime.FindObjectOfType<Vantor::Fight::GameStateHandler>() == nullptr)
        throw std::runtime_error("there is no battle in the open scene");
      _outcomeDeadline = time.time + command.numbers[0];
      break;
    case CommandKind::Deploy:
    case CommandKind::Sweep: {
      // Both kinds start at numbers 0 and 1 and keep their whole number last, hence back(). A
      // sweep has its end point in numbers 2 and 3.
      const bool sweeps = command.kind == CommandKind::Sweep;
      const auto to = sweeps ? std::optional(GroundPoint(command, 2)) : std::nullopt;
      auto [deployment, gesture] = HeldDeployment::Begin(_runtime, targets, command.argument, GroundPoint(command),
                                                         static_cast<int>(command.numbers.back()), to);
      _deployment = std::move(deployment);
      Begin(std::move(gesture));
      break;
    }
    case CommandKind::Screenshot: {
      auto& capture = _runtime.Service<Engine::ScreenCaptureService>();
      if (!capture.CanCapture())
        throw std::runtime_error("a screenshot needs the window, and this run has no screen to capture");
      capture.CaptureScreenshot(command.argument);
      break;
    }
    case CommandKind::Dump: WriteDump(command.argument); break;
    // Quits whatever quitWhenDone says. Later commands do not run, as the status is no longer
    // Running.
    case CommandKind::Quit: Finish(Status::Completed, true); break;
  }
}

void ScriptRunner::WriteDump(const std::string& file) {
  // Keeping the dump also tells Finish that no closing dump is needed.
  _lastDump = StateDump(_runtime).Take();
  const std::string text = _lastDump->dump(2) + "\n";
  if (file.empty()) {
    Engine::Debug::Log(fmt::format("State dump at frame {}", _runtime.TimeData().frameCount));
    (_options.dumpStream != nullptr ? *_options.dumpStream : std::cout) << text << std::flush;
  } else {
    WriteFile(file, text);
    Engine::Debug::Log(fmt::format("State dump written to {}", file));
  }
  if (!_options.stateOut.empty()) WriteFile(_options.stateOut, text);
}

void ScriptRunner::FailAt(const ScriptCommand& command, const std::exception& error) {
  // The ScriptError is built only for its wording, which adds the line and text of the command; it
  // is not thrown.
  _failure = ScriptError(command.line, command.text, error.what()).what();
  Engine::Debug::LogError(_failure);
  Finish(Status::Failed, _options.quitWhenDone);
}

void ScriptRunner::Finish(Status status, bool quit) {
  _status = status;
  if (!_options.stateOut.empty() && !_lastDump) {
    // Caught here because Advance also calls Finish outside its try block. A dump that fails turns
    // even a completed script into a failed one, which is why the test below reads _status and not
    // the parameter.
    try {
      _lastDump = StateDump(_runtime).Take();
      WriteFile(_options.stateOut, _lastDump->dump(2) + "\n");
    } catch (const std::exception& error) {
      Engine::Debug::LogError(fmt::format("The final state dump failed: {}", error.what()));
      _status = Status::Failed;
    }
  }
  if (_status == Status::Completed) Engine::Debug::Log("Script finished");
  if (quit) Engine::Application::Quit();
}

}  // namespace Automation

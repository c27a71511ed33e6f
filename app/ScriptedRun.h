#pragma once
// The executable's automation options: `--script FILE` plays a script against
// the game, headless or in the window; `--pref KEY=VALUE` presets
// settings-store values; `--state-out FILE` keeps the script's last dump.
#include <memory>

#include "app/CommandLine.h"
#include "app/automation/ScriptRunner.h"

namespace CLI {
class App;
}

namespace Engine {
class Runtime;
}

void AddAutomationOptions(CLI::App& app, GameOptions& options);
// Before the start scene opens, so the game starts with the preset values.
void ApplyPresetSettings(Engine::Runtime& runtime, const GameOptions& options);
// The running script, or nullptr without --script. A script that cannot be
// read or parsed is a std::runtime_error naming the file or the line.
std::unique_ptr<Automation::ScriptRunner> StartScript(Engine::Runtime& runtime, const GameOptions& options);
// The exit code once the game's loop has ended: a failed or unfinished script wins.
int FinishScript(const Automation::ScriptRunner* script, int loopExitCode);

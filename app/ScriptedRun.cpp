/*
 * Adds the automation options to the command line parser and acts on them around the game's loop.
 * Order matters: the parser fills GameOptions first, then the presets go into the settings store,
 * then the runner is built, and its verdict is joined with the loop's exit code at the end.
 */
#include "app/ScriptedRun.h"

#include <CLI/CLI.hpp>

#include <stdexcept>

#include "app/automation/PresetSetting.h"
#include "app/automation/ScriptParser.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"

namespace {

// CLI11 reads an empty string as a pass and other text as the error to show, so the exception
// becomes its message. A malformed preset therefore stops at the command line, before
// ApplyPresetSettings parses the same text again.
const CLI::Validator PresetCheck(
    [](const std::string& assignment) {
      try {
        Automation::PresetSetting::Parse(assignment);
        return std::string();
      } catch (const std::invalid_argument& error) {
        return std::string(error.what());
      }
    },
    "KEY=VALUE");

}  // namespace

void AddAutomationOptions(CLI::App& app, GameOptions& options) {
  auto* script =
      app.add_option("--script", options.script, "Play this automation script (see docs/AUTOMATION.md), then quit")
          ->check(CLI::ExistingFile);
  app.add_option("--pref", options.prefs,
                 "Preset a settings-store value before the game starts: 12 is an integer, 1.5 a float, "
                 "anything else a string (repeatable)")
      ->check(PresetCheck);
  app.add_option("--state-out", options.stateOut, "Write the script's last state dump to this JSON file")
      ->needs(script);
}

void ApplyPresetSettings(Engine::Runtime& runtime, const GameOptions& options) {
  for (const std::string& assignment : options.prefs)
    Automation::PresetSetting::Parse(assignment).ApplyTo(runtime.Settings());
}

std::unique_ptr<Automation::ScriptRunner> StartScript(Engine::Runtime& runtime, const GameOptions& options) {
  if (options.script.empty()) return nullptr;
  Automation::ScriptOptions scriptOptions;
  scriptOptions.stateOut = options.stateOut;
  return std::make_unique<Automation::ScriptRunner>(runtime, Automation::ScriptParser::ParseFile(options.script),
                                                    scriptOptions);
}

// The loop's code counts only when the script ends with 0: script 0 and loop 3 give 3, script 1
// and loop 3 give 1.
int FinishScript(const Automation::ScriptRunner* script, int loopExitCode) {
  if (script == nullptr) return loopExitCode;
  const int scriptExitCode = script->Conclude();
  return scriptExitCode != 0 ? scriptExitCode : loopExitCode;
}

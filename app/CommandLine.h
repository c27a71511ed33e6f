#pragma once
// The executable's options, parsed with CLI11.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayCommands.h"
#include "content/GameConfig.h"

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// "WxH" in pixels, each side from MinWindowSide to MaxWindowSide; nothing when the text is not that.
inline constexpr int MinWindowSide = 120;
inline constexpr int MaxWindowSide = 8192;
std::optional<WindowSize> ParseWindowSize(const std::string& text);

struct GameOptions {
  bool headless = false;
  std::string dataDir;
  std::string language;  // "ru", "en" or empty for the device language
  std::uint64_t seed = 0;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string logLevel = "info";
  std::string screenshot;
  // The window's (or the offscreen picture's) size in pixels; unset: the host's own.
  std::optional<WindowSize> windowSize;
  // Build settings of the start sequence.
  bool log = true;
  // The log lines on the screen, a developer's aid: off in a player's run.
  bool logLines = false;
  bool analytics = true;
  bool testAds = true;
  // The simulated ad SDK: a JSON settings file, then single knobs over it.
  std::string adSettingsFile;
  std::optional<bool> ads;
  std::optional<double> adFill;
  std::optional<std::string> adKey;
  // Automation: a script to play, settings-store presets, where the last dump goes.
  std::string script;
  std::vector<std::string> prefs;
  std::string stateOut;
  // `mergesiege save dump|check FILE`
  std::vector<std::string> saveTool;
  AutoplayOptions autoplay;
  BalanceOptions balance;
};

// Parses argv; returns an exit code when the program should stop at once
// (help, a wrong argument), otherwise nothing.
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options);

// The game's build settings from the options. Raises an argument error when
// the ad settings file cannot be read or holds invalid settings.
Content::GameConfig MakeGameConfig(const GameOptions& options);

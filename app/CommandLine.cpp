/*
 * Turns the command line into GameOptions, and those into the game's build settings.
 * ParseCommandLine declares the options with validators that refuse bad text during parsing, then
 * finishes the values that need a second step: the window size and the save tool's words.
 * MakeGameConfig is called afterwards on the filled options and is where the ad settings file is
 * read. ParseWindowSize serves both the validator and the final conversion, so the two cannot
 * disagree.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "app/ScriptedRun.h"
#include "engine/ads/AdApplicationKey.h"
#include "engine/core/Exceptions.h"

namespace {

// CLI11 also takes words such as `true` or `1` for a boolean; this list narrows the choice to two.
const std::vector<std::string> OnOff{"on", "off"};

// The key is a secret of the build: the message says what is wrong, never what was given.
const CLI::Validator AdKeyCheck(
    [](const std::string& key) {
      // CLI11 takes an empty string from a validator as a pass and any other text as the error
      // message; the validators below follow the same rule.
      return Engine::AdApplicationKey::IsValid(key)
                 ? std::string()
                 : std::string("must be 48 lowercase hexadecimal characters");
    },
    "KEY");

// CLI11's number ranges let "nan" through (every comparison with it is false),
// and a run of "nan" seconds would never end.
const CLI::Validator FiniteNumber(
    [](std::string& text) {
      double value = 0;
      // The cast refuses text that is no number, and isfinite then refuses both nan and the
      // infinities.
      return CLI::detail::lexical_cast(text, value) && std::isfinite(value)
                 ? std::string()
                 : "Value " + text + " is not a finite number";
    },
    "FINITE");

// CLI11 reads an unsigned number with strtoull, which turns "-1" into the
// largest seed and saturates one that is too long: only plain digits that fit pass.
const CLI::Validator SeedNumber(
    [](std::string& text) {
      std::uint64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars takes no sign or leading space for an unsigned type, and reports a number that
      // does not fit. The test of `end` refuses leftovers, so `12abc` fails although 12 was read.
      return !text.empty() && error == std::errc() && end == text.data() + text.size()
                 ? std::string()
                 : "Value " + text + " is not a whole number from 0 to " +
                       std::to_string(std::numeric_limits<std::uint64_t>::max());
    },
    "0..2^64-1");

const CLI::Validator WindowSizeText(
    [](std::string& text) {
      return ParseWindowSize(text) ? std::string()
                                   : fmt::format("Value {} is not a size WxH with each side from {} to {}", text,
                                                 MinWindowSide, MaxWindowSide);
    },
    "WxH");

void AddBuildSettings(CLI::App& app, GameOptions& options) {
  // The leading `!` makes this a negative flag: giving `--no-log` stores false in options.log,
  // which is otherwise true.
  app.add_flag("!--no-log", options.log, "Switch the game's own log lines off (ads, analytics, texts)");
  app.add_flag("--log-lines", options.logLines, "Show the game's own log lines on the screen too (a developer's aid)");
  app.add_option("--analytics", options.analytics, "Report analytics events to analytics.jsonl: on or off")
      ->check(CLI::IsMember(OnOff));
  app.add_option("--test-ads", options.testAds, "Run the ad SDK in testing mode: on or off")
      ->check(CLI::IsMember(OnOff));
  app.add_option("--ad-settings", options.adSettingsFile,
                 "JSON file of ad SDK behaviour (load time, fill, failures, precache...)")
      ->check(CLI::ExistingFile);
  app.add_option("--ads", options.ads, "off: no ad ever loads")->check(CLI::IsMember(OnOff));
  app.add_option("--ad-fill", options.adFill, "Share of ad loads that get an ad, 0 to 1")->check(CLI::Range(0.0, 1.0));
  // The environment variable is looked at only when the option is not on the command line.
  app.add_option("--ad-key", options.adKey, "The ad SDK's application key (48 lowercase hex characters)")
      ->envname("MERGESIEGE_AD_KEY")
      ->check(AdKeyCheck);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Tested after the read, so it covers a file that did not open. An empty file is no error here
  // and returns an empty text.
  if (!file) throw Engine::ArgumentException("Cannot read the ad settings file " + path);
  return text.str();
}

}  // namespace

// Options are bound by reference, so nothing is stored until app.parse runs; the code after it
// handles what CLI11 cannot store directly.
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options) {
  CLI::App app{"mergesiege: merge warriors on the board, then storm the castle."};
  app.add_flag("--headless", options.headless, "Run without a window (fixed frame time, repeatable)");
  app.add_option("--data-dir", options.dataDir, "Folder for the settings, the board save and logs");
  app.add_option("--lang", options.language, "Text language, overriding the device language")
      ->check(CLI::IsMember({"ru", "en"}));
  app.add_option("--seed", options.seed, "Seed of the game's random generator")->check(SeedNumber);
  // Both checks have to pass, one for the sign and one for nan and infinity. The pointer is kept
  // so that `--frames` can exclude this option.
  auto* seconds = app.add_option("--seconds", options.seconds, "Run this many game seconds, then quit")
                      ->check(CLI::NonNegativeNumber)
                      ->check(FiniteNumber);
  app.add_option("--frames", options.frames, "Run this many frames, then quit")
      ->check(CLI::NonNegativeNumber)
      ->excludes(seconds);
  app.add_option("--log-level", options.logLevel, "trace, debug, info, warning, error or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warning", "warn", "error", "off"}));
  app.add_option("--screenshot", options.screenshot,
                 "Capture the frame at --seconds (default 1) or after --frames to this PNG file, then quit; "
                 "drawn offscreen when headless or without a display");
  // Holds the raw text until after the parse; it must stay in scope until then because the option
  // writes into it.
  std::string windowSize;
  auto* size = app.add_option("--window-size", windowSize,
                              "Size of the window, or of the offscreen picture, in pixels: WxH (default 540x960)")
                   ->check(WindowSizeText);
  AddBuildSettings(app, options);
  AddAutomationOptions(app, options);
  AddAutoplayCommands(app, options);

  auto* save = app.add_subcommand("save", "Look after board save files");
  // Takes exactly two words. Which words make sense is left to RunSaveTool, which prints its own
  // usage text.
  save->add_option("arguments", options.saveTool, "dump FILE | check FILE")->required()->expected(2);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports `--help` as a ParseError too; exit prints the help or the message and gives
    // the matching code, 0 for help.
    return app.exit(error);
  }
  // Puts the subcommand's name back in front: `save check F` becomes {save, check, F}. Without the
  // subcommand the list stays empty.
  if (save->parsed()) options.saveTool.insert(options.saveTool.begin(), "save");
  // Set only if the option was given, so that an unset size still means the host's own. The
  // validator has already accepted the text.
  if (size->count() > 0) options.windowSize = ParseWindowSize(windowSize);
  return std::nullopt;
}

// Splits at the first `x`, so `540x960` gives 540 and 960, while `540x960x2` fails because the
// second part, `960x2`, is not all digits.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const auto side = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses an empty side, as in `540x`, a number too large for int, and trailing characters.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Also drops negative numbers, which from_chars accepts for an int.
    if (value < MinWindowSide || value > MaxWindowSide) return std::nullopt;
    return value;
  };
  const std::string_view whole(text);
  const auto width = side(whole.substr(0, cross));
  const auto height = side(whole.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

Content::GameConfig MakeGameConfig(const GameOptions& options) {
  Content::GameConfig config;
  config.isNeedLog = options.log;
  config.showLogLines = options.logLines;
  config.analyticIsActive = options.analytics;
  config.isTestAd = options.testAds;
  // The file has to come first because it replaces all ad settings. The single options then
  // override it: a fill rate of 0.5 in the file with `--ad-fill 0.2` ends as 0.2, and options not
  // given leave the file's values.
  if (!options.adSettingsFile.empty()) config.ads = Engine::AdSettings::FromJson(ReadFile(options.adSettingsFile));
  if (options.ads) config.ads.adsEnabled = *options.ads;
  if (options.adFill) config.ads.fillRate = *options.adFill;
  if (options.adKey) config.ads.applicationKey = *options.adKey;
  return config;
}

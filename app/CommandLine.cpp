#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options) {
  CLI::App app{"mergesiege: merge warriors on the board, then storm the castle."};
  app.add_flag("--headless", options.headless, "Run without a window (fixed frame time, repeatable)");
  app.add_option("--data-dir", options.dataDir, "Folder for the settings, the board save and logs");
  app.add_option("--lang", options.language, "Text language, overriding the device language")
      ->check(CLI::IsMember({"ru", "en"}));
  app.add_option("--seed", options.seed, "Seed of the game's random generator");
  auto* seconds = app.add_option("--seconds", options.seconds, "Run this many game seconds, then quit")
                      ->check(CLI::NonNegativeNumber);
  app.add_option("--frames", options.frames, "Run this many frames, then quit")
      ->check(CLI::NonNegativeNumber)
      ->excludes(seconds);
  app.add_option("--log-level", options.logLevel, "trace, debug, info, warning, error or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warning", "warn", "error", "off"}));
  app.add_option("--screenshot", options.screenshot, "Capture the frame at --seconds to this PNG file, then quit");

  auto* save = app.add_subcommand("save", "Look after board save files");
  save->add_option("arguments", options.saveTool, "dump FILE | check FILE")->required()->expected(2);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  if (save->parsed()) options.saveTool.insert(options.saveTool.begin(), "save");
  return std::nullopt;
}

/*
 * Declares the two bot subcommands on the CLI11 app and ties their options to the caller's
 * GameOptions. Nothing is played here: parsing fills the fields later, so `options` has to outlive
 * the parse.
 */
#include "app/AutoplayCommands.h"

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"

void AddAutoplayCommands(CLI::App& app, GameOptions& options) {
  auto* autoplay = app.add_subcommand("autoplay", "A bot plays the game through the player's input (see docs/AUTOMATION.md)");
  // Hands options the subcommand does not know to the main app, so `autoplay --levels 3 --seed 7`
  // still sets the seed.
  autoplay->fallthrough();
  // Required only once `autoplay` itself is given; refusing 0 keeps that value free to mean no
  // autoplay.
  autoplay->add_option("--levels", options.autoplay.levels, "Battles to play")->required()->check(CLI::PositiveNumber);
  autoplay->add_flag("--window", options.autoplay.window, "Play in the window, to watch (default: headless)");
  autoplay->add_flag("--json", options.autoplay.json, "Report each level and the summary as JSON lines");
  autoplay->add_flag("--check-saves", options.autoplay.checkSaves,
                     "Check the board save file after every level, as `save check` does");

  auto* balance = app.add_subcommand("balance", "Run the bot many times in parallel and write a balance report");
  balance->fallthrough();
  balance->add_option("--levels", options.balance.levels, "Battles each run plays")->required()->check(CLI::PositiveNumber);
  balance->add_option("--runs", options.balance.runs, "Runs, each in its own process, data folder and seed")
      ->required()
      ->check(CLI::PositiveNumber);
  balance->add_option("--out", options.balance.out, "The report folder (default balance-report)");
}

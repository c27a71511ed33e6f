#pragma once
// The command line's play-testing tools:
//   mergesiege autoplay --levels N [--window] [--json] [--check-saves]
//     the bot plays N battles, headless unless --window, one progress line a level
//   mergesiege balance --levels L --runs R [--out DIR]
//     R bots in parallel processes, each its own data folder and seed; a report folder of CSV and charts
// Both take the game's own --data-dir and --seed.
#include <string>

namespace CLI {
class App;
}

struct AutoplayOptions {
  int levels = 0;  // 0: no autoplay
  bool window = false;
  bool json = false;
  bool checkSaves = false;
};

struct BalanceOptions {
  int levels = 0;
  int runs = 0;  // 0: no balance run
  std::string out = "balance-report";
};

struct GameOptions;

void AddAutoplayCommands(CLI::App& app, GameOptions& options);

#pragma once
// One played level as the bot saw it, and how it is reported: a progress
// line for people, a JSON object for tools (the balance report reads those).
#include <string>

#include <nlohmann/json.hpp>

namespace Autoplay {

struct LevelRecord {
  int played = 0;  // battles of this run so far, this one included
  int level = 0;   // the level number the battle was for
  std::string castle;
  bool won = false;
  int granted = 0;
  int balanceBefore = 0;  // when the battle began
  int balance = 0;        // once it was granted
  int strength = 0;       // the board's, as it went into the battle
  double battleSeconds = 0;
  double castleHealth = 0;  // the share of its health the castle kept, 0 once fallen
  int interstitials = 0;    // shown since the previous level ended
  long peakRssKb = 0;       // the process's peak resident memory over the level
};

std::string ProgressLine(const LevelRecord& record);
nlohmann::ordered_json ToJson(const LevelRecord& record);
// Throws nlohmann::json's errors on a line that is not a level's object.
LevelRecord LevelFromJson(const nlohmann::ordered_json& line);

}  // namespace Autoplay

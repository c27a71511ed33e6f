/*
 * Turns a level record into a line of text or a JSON object, and rebuilds it from the latter.
 * ToJson and LevelFromJson mirror each other, so a key renamed or dropped in one must change in
 * the other. ProgressLine is one-way and leaves some fields out.
 */
#include "app/autoplay/LevelRecord.h"

#include <fmt/format.h>

namespace Autoplay {

std::string ProgressLine(const LevelRecord& record) {
  // Widths are minimums: a longer value shifts the later columns instead of being cut.
  return fmt::format("#{:<3} level {:<3} {:<10} {:<4} +{:<6} balance {:<8} strength {:<6} battle {:.1f} s",
                     record.played, record.level, record.castle, record.won ? "win" : "fail", record.granted,
                     record.balance, record.strength, record.battleSeconds);
}

nlohmann::ordered_json ToJson(const LevelRecord& record) {
  // The ordered type keeps the keys in this order when written out.
  return {{"played", record.played},
          {"level", record.level},
          {"castle", record.castle},
          {"outcome", record.won ? "win" : "fail"},
          {"granted", record.granted},
          {"balanceBefore", record.balanceBefore},
          {"balance", record.balance},
          {"strength", record.strength},
          {"battleSeconds", record.battleSeconds},
          {"castleHealth", record.castleHealth},
          {"interstitials", record.interstitials},
          {"peakRssKb", record.peakRssKb}};
}

LevelRecord LevelFromJson(const nlohmann::ordered_json& line) {
  LevelRecord record;
  // at() throws on a missing key, so no partly filled record is returned.
  record.played = line.at("played").get<int>();
  record.level = line.at("level").get<int>();
  record.castle = line.at("castle").get<std::string>();
  // Any string but "win" reads as a loss.
  record.won = line.at("outcome").get<std::string>() == "win";
  record.granted = line.at("granted").get<int>();
  record.balanceBefore = line.at("balanceBefore").get<int>();
  record.balance = line.at("balance").get<int>();
  record.strength = line.at("strength").get<int>();
  record.battleSeconds = line.at("battleSeconds").get<double>();
  record.castleHealth = line.at("castleHealth").get<double>();
  record.interstitials = line.at("interstitials").get<int>();
  record.peakRssKb = line.at("peakRssKb").get<long>();
  return record;
}

}  // namespace Autoplay

/*
 * Keeps the levels of each run as they were played and works out the figures per level only when
 * asked. Runs come in as records or as JSON lines, and both ways end in the same list. Levels
 * first sums over all runs and then divides by the attempts; WriteCsv prints its rows.
 */
#include "app/BalanceReport.h"

#include <fmt/format.h>

#include <istream>
#include <map>
#include <ostream>
#include <set>

void BalanceReport::AddRun(const std::vector<Autoplay::LevelRecord>& levels) { _runs.push_back(levels); }

// A run without a readable level is still added, as an empty one, so it counts in Runs but changes
// no figure.
void BalanceReport::AddRun(std::istream& jsonLines) {
  std::vector<Autoplay::LevelRecord> levels;
  std::string line;
  while (std::getline(jsonLines, line)) {
    // Parses without exceptions, so a line cut short by a run that died is dropped and the lines
    // before it still count.
    const auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
    // The summary line has `summary` as its only top-level key, so it is passed over here.
    if (parsed.is_discarded() || !parsed.contains("level")) continue;
    try {
      levels.push_back(Autoplay::LevelFromJson(parsed));
    } catch (const nlohmann::json::exception&) {
      continue;
    }
  }
  AddRun(levels);
}

std::vector<LevelFigures> BalanceReport::Levels() const {
  std::map<int, LevelFigures> byLevel;
  for (const auto& run : _runs) {
    // Starts anew for each run: a run that plays level 4 three times adds three attempts but only
    // one to runsReaching.
    std::set<int> reached;
    for (const Autoplay::LevelRecord& record : run) {
      LevelFigures& figures = byLevel[record.level];
      figures.level = record.level;
      ++figures.attempts;
      if (reached.insert(record.level).second) ++figures.runsReaching;
      // Only a sum of wins at this point; one win in three attempts becomes 0.333 in the division
      // below.
      figures.winRate += record.won ? 1 : 0;
      figures.battleSeconds += record.battleSeconds;
      figures.castleHealth += record.castleHealth;
      figures.strength += record.strength;
      figures.balanceBefore += record.balanceBefore;
      figures.balanceAfter += record.balance;
      figures.interstitials += record.interstitials;
    }
  }
  std::vector<LevelFigures> levels;
  // The map yields the levels in ascending order, and an entry exists only if a record made it, so
  // attempts is at least 1.
  for (auto& [level, figures] : byLevel) {
    const double attempts = figures.attempts;
    for (double* sum : {&figures.winRate, &figures.battleSeconds, &figures.castleHealth, &figures.strength,
                        &figures.balanceBefore, &figures.balanceAfter, &figures.interstitials})
      *sum /= attempts;
    levels.push_back(figures);
  }
  return levels;
}

void BalanceReport::WriteCsv(std::ostream& out) const {
  out << "level,attempts,runs_reaching,win_rate,battle_seconds,castle_health,board_strength,currency_before,"
         "currency_after,interstitials\n";
  for (const LevelFigures& level : Levels())
    out << fmt::format("{},{},{},{:.3f},{:.2f},{:.3f},{:.1f},{:.1f},{:.1f},{:.2f}\n", level.level, level.attempts,
                       level.runsReaching, level.winRate, level.battleSeconds, level.castleHealth, level.strength,
                       level.balanceBefore, level.balanceAfter, level.interstitials);
}

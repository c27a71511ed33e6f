#pragma once
// The balance report's figures: the levels of many autoplay runs gathered by
// level number, so that each row says how that level went over every attempt
// at it, and written as CSV.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/LevelRecord.h"

struct LevelFigures {
  int level = 0;
  int attempts = 0;
  int runsReaching = 0;  // runs that played the level at least once
  double winRate = 0;
  double battleSeconds = 0;  // the means over the attempts, from here on
  double castleHealth = 0;
  double strength = 0;
  double balanceBefore = 0;
  double balanceAfter = 0;
  double interstitials = 0;
};

class BalanceReport {
 public:
  // One run's levels, in the order it played them.
  void AddRun(const std::vector<Autoplay::LevelRecord>& levels);
  // Reads a run's JSON lines (an autoplay --json output); the summary and
  // lines that are not a level are skipped.
  void AddRun(std::istream& jsonLines);

  // Every level that some run played, by level number.
  std::vector<LevelFigures> Levels() const;
  void WriteCsv(std::ostream& out) const;
  int Runs() const { return static_cast<int>(_runs.size()); }

 private:
  std::vector<std::vector<Autoplay::LevelRecord>> _runs;
};

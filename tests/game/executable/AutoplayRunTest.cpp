// The bot and the balance tool run as a designer runs them: autoplay prints a
// line a level and a summary; balance gathers parallel runs into a CSV of
// every level played and a chart a measure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/executable/ExecutableRun.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Keeps the lines that open with a brace, so log text mixed into the captured output is passed
// over. A line that opens like JSON but is malformed makes the parser throw, which fails the test.
std::vector<json> JsonLines(const std::string& output) {
  std::vector<json> lines;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("{")) lines.push_back(json::parse(line));
  return lines;
}

// A file that cannot be opened gives an empty list, which the caller's size check then reports.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whole battles are played: under the sanitizers and a busy machine they take minutes, not seconds.
constexpr int PlayTimeLimitSeconds = 240;

// GoogleTest builds a new fixture object for each test, so no run sees the progress saved by
// another.
class AutoplayRunTest : public ::testing::Test {
 protected:
  Testing::TempFolder scratch;
};

TEST_F(AutoplayRunTest, AFreshInstallIsPlayedLevelByLevelWithASummary) {
  const auto run = Testing::RunExecutable(
      {"autoplay", "--levels", "2", "--json", "--check-saves", "--data-dir", scratch.Path() + "/data"}, {},
      PlayTimeLimitSeconds);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto lines = JsonLines(run.output);
  // Two levels and the summary make three lines; the assertion stops the test before the indexing
  // below could run past the end.
  ASSERT_EQ(lines.size(), 3u) << run.output;
  for (int played = 1; played <= 2; ++played) {
    const json& level = lines[static_cast<size_t>(played - 1)];
    EXPECT_EQ(level["played"], played);
    EXPECT_EQ(level["level"], played) << "the first two castles fall to the tutorial's board";
    EXPECT_EQ(level["outcome"], "win");
    EXPECT_GT(level["strength"].get<int>(), 0);
    EXPECT_GT(level["battleSeconds"].get<double>(), 0);
  }
  EXPECT_EQ(lines[0]["granted"], 250);
  EXPECT_EQ(lines[2]["summary"]["won"], 2);
  // Winning levels 1 and 2 leaves the player at level 3, one past the last level played.
  EXPECT_EQ(lines[2]["summary"]["reachedLevel"], 3);
  EXPECT_TRUE(lines[2]["summary"]["fault"].is_null());
}

TEST_F(AutoplayRunTest, BalanceWritesALevelsCsvAndTheCharts) {
  const fs::path report = fs::path(scratch.Path()) / "report";
  const auto run = Testing::RunExecutable({"balance", "--levels", "2", "--runs", "2", "--out", report.string()}, {},
                                          PlayTimeLimitSeconds);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto csv = Lines(report / "levels.csv");
  // The header and one row for each of the two levels, however many runs were gathered.
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_EQ(csv[0],
            "level,attempts,runs_reaching,win_rate,battle_seconds,castle_health,board_strength,currency_before,"
            "currency_after,interstitials");
  // Read against the header: level 1, 2 attempts, 2 runs reaching it, win rate 1.000. Both runs
  // therefore won at the first try; a lost and repeated battle would raise the attempts. The later
  // columns are left open.
  EXPECT_THAT(csv[1], ::testing::StartsWith("1,2,2,1.000,"));
  EXPECT_THAT(csv[2], ::testing::StartsWith("2,2,2,1.000,"));
  // The size check rejects an empty or stub image, and file_size throws for a missing one, which
  // fails the test as well.
  for (const char* chart : {"win-rate.png", "battle-length.png", "castle-health.png", "board-strength.png",
                            "currency.png", "interstitials.png"})
    EXPECT_GT(fs::file_size(report / chart), 1000u) << chart;
}

}  // namespace

/*
 * Exercises the analytics sink from report to disk: events are appended as JSON lines, echoed to
 * the debug log and read back through AnalyticsLog. Start has to come first, since earlier events
 * are dropped and no file is made. The tests read the file while the sink is still running, which
 * holds it to writing each event out at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AnalyticsSinkTest : public Testing::EngineFixture {
 protected:
  AnalyticsSink& Sink() { return runtime->Service<AnalyticsSink>(); }
  // Opens the file anew on each call and counts raw lines without AnalyticsLog, so text still held
  // in the sink's buffer would be missing.
  std::vector<std::string> FileLines() {
    std::ifstream file(Sink().FilePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AnalyticsSinkTest, EachEventIsOneLineOnDiskAsSoonAsItIsReported) {
  Sink().Start();
  EXPECT_TRUE(Sink().IsActive());
  EXPECT_EQ(Sink().FilePath(), data.File("analytics.jsonl"));
  // Three frames first, so that the frame stored with the event is 3 and not a default 0.
  Step(3);
  Sink().ReportEvent("Start app");
  EXPECT_EQ(FileLines().size(), 1u) << "flushed per event, while the sink lives on";
  Sink().ReportEvent("start_level_7", std::map<std::string, std::string>{{"castle", "Башня"}});
  Sink().ReportEvent("reward", nlohmann::json{{"gold", 150}, {"watched", true}});
  EXPECT_EQ(FileLines().size(), 3u);

  const auto events = AnalyticsLog::Read(Sink().FilePath());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "Start app");
  EXPECT_EQ(events[0].frame, 3u);
  EXPECT_TRUE(events[0].parameters.empty());
  EXPECT_TRUE(std::regex_match(events[0].time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
      << events[0].time;
  // The outer parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(events[1].parameters, (nlohmann::json{{"castle", "Башня"}}));
  EXPECT_EQ(events[2].parameters["gold"], 150);
  EXPECT_EQ(events[2].parameters["watched"], true);
}

TEST_F(AnalyticsSinkTest, EventsAreWrittenToTheDebugLog) {
  LogCapture log;
  Sink().Start();
  Sink().ReportEvent("show_reward_get_gold");
  Sink().ReportEvent("level", nlohmann::json{{"result", "win"}});
  EXPECT_TRUE(log.Contains("Analytics event: show_reward_get_gold"));
  EXPECT_TRUE(log.Contains(R"(Analytics event: level {"result":"win"})"));
}

TEST_F(AnalyticsSinkTest, EventsBeforeStartAreDropped) {
  LogCapture log;
  Sink().ReportEvent("tutorial_start_1");
  EXPECT_FALSE(Sink().IsActive());
  EXPECT_FALSE(std::filesystem::exists(Sink().FilePath()));
  EXPECT_TRUE(log.Contains("event dropped: tutorial_start_1"));
  Sink().Start();
  Sink().ReportEvent("Start app");
  // Only the later event is there: the early one was not queued for Start.
  EXPECT_THAT(AnalyticsLog::ReadNames(Sink().FilePath()), ElementsAre("Start app"));
}

TEST_F(AnalyticsSinkTest, ParametersThatAreNotAnObjectDropTheEvent) {
  LogCapture log;
  Sink().Start();
  Sink().ReportEvent("odd", nlohmann::json::array({1, 2}));
  EXPECT_THAT(AnalyticsLog::ReadNames(Sink().FilePath()), IsEmpty());
  EXPECT_TRUE(log.Contains("Analytics event odd dropped: its parameters are not a JSON object"));
}

TEST_F(AnalyticsSinkTest, MissingFolderIsMadeAtStartAndAgainWhenRemoved) {
  const std::string folder = data.File("not/there/yet");
  Sink().Start({folder});
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  Sink().ReportEvent("first");
  // Takes the whole tree, file included, so second can only be written if the sink makes the
  // folder again; first is lost with it.
  std::filesystem::remove_all(data.File("not"));
  Sink().ReportEvent("second");
  EXPECT_THAT(AnalyticsLog::ReadNames(folder + "/analytics.jsonl"), ElementsAre("second"));
}

TEST_F(AnalyticsSinkTest, ReaderSkipsDamagedLinesAndAMissingFileReadsAsNone) {
  EXPECT_THAT(AnalyticsLog::Read(data.File("absent.jsonl")), IsEmpty());
  Sink().Start();
  Sink().ReportEvent("before");
  // One line is an object cut short, the other valid JSON but not an object. The temporary stream
  // closes at the end of the statement, and the final newline puts the next event on a line of its
  // own.
  std::ofstream(Sink().FilePath(), std::ios::app) << "{\"time\":\"2024-01-01T00:00:00.000Z\",\"na\n[1]\n";
  Sink().ReportEvent("after");
  LogCapture log;
  EXPECT_THAT(AnalyticsLog::ReadNames(Sink().FilePath()), ElementsAre("before", "after"));
  EXPECT_EQ(log.Count("Skipped damaged line"), 2u);
}

}  // namespace

// How fast the window draws: the target rate while the player acts, the idle
// rate once the scene has stood without input for a while, and only when the
// scene allows it.
#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Platform::FramePacer;

struct PaceCase {
  const char* name;
  int target;
  int idle;
  double secondsSinceInput;
  int expected;
};

class FramePacerRateTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerRateTest, PacesAtTheTargetUntilTheWindowHasBeenIdle) {
  const PaceCase& pace = GetParam();
  EXPECT_EQ(FramePacer::RateFor(pace.target, pace.idle, pace.secondsSinceInput), pace.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FramePacerRateTest,
    ::testing::Values(PaceCase{"RecentInput", 60, 12, 0.5, 60},
                      PaceCase{"JustIdle", 60, 12, FramePacer::IdleAfterSeconds, 12},
                      PaceCase{"LongIdle", 60, 12, 100, 12},
                      PaceCase{"SceneWithoutIdleRate", 60, 0, 100, 60},
                      PaceCase{"NoTargetRecentInput", -1, 12, 0, FramePacer::DefaultFrameRate},
                      PaceCase{"NoTargetIdle", -1, 12, 100, 12}),
    Testing::ByName());

}  // namespace

/*
 * Checks each listed easing curve at progress 0, 0.5 and 1, and separately that the Back curves
 * leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Ease;
using Engine::Easing;

// The midpoint tells curves apart that share their ends: OutCubic gives 1 - 0.5^3 = 0.875, InQuad
// 0.5^2 = 0.25.
struct EaseCase {
  const char* name;
  Ease ease;
  float half;  // value at progress 0.5
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, 0), 0.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, 1), 1.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, 0.5f), GetParam().half, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EasingTest,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f}, EaseCase{"InOutSine", Ease::InOutSine, 0.5f},
                      EaseCase{"InQuad", Ease::InQuad, 0.25f}, EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                      EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f}, EaseCase{"OutCubic", Ease::OutCubic, 0.875f},
                      EaseCase{"InOutBack", Ease::InOutBack, 0.5f}, EaseCase{"OutBounce", Ease::OutBounce, 0.765625f},
                      EaseCase{"OutSine", Ease::OutSine, 0.7071068f}),
    Testing::ByName());

// Code that consumes eased values must not assume they stay between 0 and 1: OutBack exceeds 1
// late in its run, and InBack drops below 0 early.
TEST(EasingOvershoot, OutBackGoesPastTheEndBeforeSettling) {
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

}  // namespace

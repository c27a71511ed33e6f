#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace {

using Engine::Ease;
using Engine::Easing;

struct EaseCase {
  Ease ease;
  float half;  // value at progress 0.5
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, 0), 0.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, 1), 1.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, 0.5f), GetParam().half, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Curves, EasingTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::OutBounce, 0.765625f},
                                           EaseCase{Ease::OutSine, 0.7071068f}));

TEST(EasingOvershoot, OutBackGoesPastTheEndBeforeSettling) {
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

}  // namespace

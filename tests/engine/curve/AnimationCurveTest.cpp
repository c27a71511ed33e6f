/*
 * Evaluates small keyframe curves at one time each and compares the result with a value worked out
 * by hand. A case carries its own curve, so one test body serves the empty, linear, eased and
 * unsorted curves. The text of a case appears in the failure message and also goes through
 * CaseName to form the test's name.
 */
#include <gtest/gtest.h>

#include "engine/curve/AnimationCurve.h"
#include "tests/support/CaseName.h"

using Engine::AnimationCurve;
using Engine::Keyframe;

namespace {

struct Sample {
  const char* what;
  AnimationCurve curve;
  float time;
  float value;
};

class AnimationCurveTest : public ::testing::TestWithParam<Sample> {};

TEST_P(AnimationCurveTest, Evaluates) {
  EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().value, 1e-5f) << GetParam().what;
}

const AnimationCurve Pulse({{0.5f, 1, 0, 0}, {0, 0, 0, 4}, {1, 0, -4, 0}});  // keys out of order

// The eased values follow 3t² - 2t³: at 0.1 that is 0.03 - 0.002 = 0.028, where a straight line
// would already be at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Curves, AnimationCurveTest,
    ::testing::Values(Sample{"no keys", AnimationCurve(), 0.3f, 0},
                      Sample{"linear, inside", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
                      Sample{"linear, before the first key", AnimationCurve::Linear(0, 0, 2, 10), -1, 0},
                      Sample{"linear, after the last key", AnimationCurve::Linear(0, 0, 2, 10), 3, 10},
                      Sample{"ease, halfway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
                      Sample{"ease, slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
                      Sample{"sorted pulse, at its peak", Pulse, 0.5f, 1},
                      Sample{"sorted pulse, back at rest", Pulse, 1, 0}),
    [](const auto& sample) { return Testing::CaseName(sample.param.what); });

}  // namespace

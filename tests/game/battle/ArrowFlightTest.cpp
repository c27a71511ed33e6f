#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/battle/ArrowFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Vector3;

struct FlightCase {
  std::string name;
  float frameTime;
  std::vector<Engine::Keyframe> curve;
  Vector3 atQuarterSecond;
};

const Vector3 From{0, 0, 0};
const Vector3 To{10, 0, 0};

class ArrowFlightTest : public Testing::ArrowFixture, public ::testing::WithParamInterface<FlightCase> {
 protected:
  // Frames until `seconds` of flight have passed, counting the one the shot is made in.
  void FlyUntil(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / GetParam().frameTime));
    runtime->RunFrames(frames - flownFrames, GetParam().frameTime);
    flownFrames = frames;
  }
  int flownFrames = 1;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_P(ArrowFlightTest, FollowsItsCurveToTheEndPointAndGoesTheFrameAfter) {
  flyCurve = Engine::AnimationCurve(GetParam().curve);
  Engine::Ref<Vantor::Fight::Arrow> arrow = Shoot(From, To, GetParam().frameTime);
  ASSERT_TRUE(arrow);

  FlyUntil(0.25);
  ExpectNear(arrow->transform().Position(), GetParam().atQuarterSecond);
  FlyUntil(FlightTime);
  ExpectNear(arrow->transform().Position(), To);
  EXPECT_GT(arrow->transform().Forward().x, 0) << "it points the way it flies";

  runtime->Frame(GetParam().frameTime);
  EXPECT_FALSE(arrow) << "an arrow that hit nothing is gone one frame after its flight time";
}

INSTANTIATE_TEST_SUITE_P(
    Arrow, ArrowFlightTest,
    ::testing::Values(FlightCase{"flat at 64 fps", Testing::ArrowFrame, {{0, 0}, {1, 0}}, {5, 0, 0}},
                      FlightCase{"flat in quarter second frames", 0.25f, {{0, 0}, {1, 0}}, {5, 0, 0}},
                      FlightCase{"arc 2 high at half way", Testing::ArrowFrame, {{0, 0}, {0.5f, 2}, {1, 0}}, {5, 2, 0}}),
    Testing::ByName());

class ArrowTargetTest : public Testing::ArrowFixture {};

TEST_F(ArrowTargetTest, KeepsTheEndPointOfTheShotWhenTheTargetMoves) {
  Testing::RecordingCombatant* enemy = MakeCombatant<Vantor::Fight::EnemyTag>(To, Vantor::Fight::TypeDetectableTarget::Enemy);
  Engine::Ref<Vantor::Fight::Arrow> arrow = Shoot({0, 1, 0}, enemy->transform().Position());
  enemy->transform().SetPosition({10, 0, 20});

  Fly(31);  // with the shot's own frame, the whole flight time
  ASSERT_TRUE(arrow);
  ExpectNear(arrow->transform().Position(), To);
  Fly(1);
  EXPECT_FALSE(arrow);
  EXPECT_TRUE(enemy->calls.empty()) << "an arrow that missed deals no damage";
  EXPECT_EQ(CountOf<Vantor::Fight::BrokenArrow>(), 0u) << "and leaves nothing behind";
}

}  // namespace

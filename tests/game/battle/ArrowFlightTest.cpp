/*
 * Follows arrows that hit nothing, from the shot to the frame in which they vanish. Each flight
 * case gives a frame time, a height curve and checkpoints; the test sets the curve, shoots, steps
 * to each checkpoint and compares positions. A separate test moves the enemy away after the shot,
 * to show that the end point stays fixed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/battle/ArrowFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Vector3;

struct Checkpoint {
  double seconds;
  Vector3 position;
};

struct FlightCase {
  std::string name;
  float frameTime;
  std::vector<Engine::Keyframe> curve;
  std::vector<Checkpoint> checkpoints;  // the last one ends the flight
};

const Vector3 From{0, 0, 0};
const Vector3 To{10, 0, 0};

class ArrowFlightTest : public Testing::ArrowFixture, public ::testing::WithParamInterface<FlightCase> {
 protected:
  // Frames until `seconds` of flight have passed, counting the one the shot is made in.
  void FlyUntil(double seconds) {
    // Rounded, because 0.2f is slightly more than 0.2: 0.6 / 0.2f comes out just under 3 and a
    // plain cast would give 2 frames.
    const int frames = static_cast<int>(std::lround(seconds / GetParam().frameTime));
    // Runs only the frames not yet flown, so checkpoints must be in rising order. At 64 fps 0.25 s
    // is frame 16, which means 15 more after the shot.
    runtime->RunFrames(frames - flownFrames, GetParam().frameTime);
    flownFrames = frames;
  }
  // Starts at 1 since the arrow takes its first step within the shot. With quarter second frames
  // the first checkpoint therefore needs no further frame.
  int flownFrames = 1;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_P(ArrowFlightTest, FollowsItsCurveToTheEndPointAndGoesTheFrameAfter) {
  // The arrow template reads `flyCurve` when an arrow is made, so it must be set before Shoot.
  flyCurve = Engine::AnimationCurve(GetParam().curve);
  // A Ref turns false once the arrow is destroyed, which the checks below rely on; a raw pointer
  // would dangle.
  Engine::Ref<Vantor::Fight::Arrow> arrow = Shoot(From, To, GetParam().frameTime);
  ASSERT_TRUE(arrow);

  for (const Checkpoint& checkpoint : GetParam().checkpoints) {
    FlyUntil(checkpoint.seconds);
    ASSERT_TRUE(arrow) << checkpoint.seconds << " s";
    ExpectNear(arrow->transform().Position(), checkpoint.position);
  }
  EXPECT_GT(arrow->transform().Forward().x, 0) << "it points the way it flies";

  runtime->Frame(GetParam().frameTime);
  EXPECT_FALSE(arrow) << "an arrow that hit nothing is gone one frame after its flight time";
}

// Curve keys run from 0 to 1 over the whole flight, not in seconds, so the key at 0.5 is met at
// 0.25 s. In the last case the steps reach x = 4 and 8, and the third, at 0.6 s, is held at 10
// instead of going on to 12.
INSTANTIATE_TEST_SUITE_P(
    Arrow, ArrowFlightTest,
    ::testing::Values(
        FlightCase{"flat at 64 fps", Testing::ArrowFrame, {{0, 0}, {1, 0}}, {{0.25, {5, 0, 0}}, {0.5, To}}},
        FlightCase{"flat in quarter second frames", 0.25f, {{0, 0}, {1, 0}}, {{0.25, {5, 0, 0}}, {0.5, To}}},
        FlightCase{"arc 2 high at half way", Testing::ArrowFrame, {{0, 0}, {0.5f, 2}, {1, 0}},
                   {{0.25, {5, 2, 0}}, {0.5, To}}},
        FlightCase{"last frame past the flight time stops at the end point", 0.2f, {{0, 0}, {1, 0}},
                   {{0.2, {4, 0, 0}}, {0.6, To}}}),
    Testing::ByName());

class ArrowTargetTest : public Testing::ArrowFixture {};

TEST_F(ArrowTargetTest, LeavesTheShooterWithASoundAndKeepsTheEndPointOfTheShot) {
  Testing::RecordingCombatant* enemy = MakeCombatant<Vantor::Fight::EnemyTag>(To, Vantor::Fight::TypeDetectableTarget::Enemy);
  const Vector3 bow{0, 1, 0};
  Engine::Ref<Vantor::Fight::Arrow> arrow = Shoot(bow, enemy->transform().Position());
  // Moved only after the shot: an arrow that followed its target would drift along z, and one that
  // keeps its end point finds nobody there.
  enemy->transform().SetPosition({10, 0, 20});
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->_flyArrowSound->IsPlaying());
  // One frame of the 32 the flight takes.
  ExpectNear(arrow->transform().Position(), bow + (To - bow) * (1.0f / 32.0f));

  Fly(31);  // with the shot's own frame, the whole flight time
  ASSERT_TRUE(arrow);
  ExpectNear(arrow->transform().Position(), To);
  Fly(1);
  EXPECT_FALSE(arrow);
  EXPECT_TRUE(enemy->calls.empty()) << "an arrow that missed deals no damage";
  EXPECT_EQ(CountOf<Vantor::Fight::BrokenArrow>(), 0u) << "and leaves nothing behind";
}

}  // namespace

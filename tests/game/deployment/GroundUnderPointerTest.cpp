// Where the pointer meets the deployable ground, if anywhere.
#include <gtest/gtest.h>

#include "tests/game/deployment/DeploymentFixture.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

struct PointerCase {
  const char* name;
  Spot spot;
  bool found;
  // Left at 0 and not read in the cases that find nothing.
  float height;  // of the surface hit, when found
};

class GroundUnderPointerTest : public DeploymentFixture, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(GroundUnderPointerTest, YieldsTheGroundPointUnderThePointerOrTheZeroVector) {
  StartBattle({1, 1, 1, 1});
  pointer->MoveTo(ScreenOf(GetParam().spot));
  Step();
  // Neither zero nor a point expected here, so the check below proves that a miss overwrites the
  // caller's vector with zero instead of leaving it as it was.
  Engine::Vector3 position{9, 9, 9};
  EXPECT_EQ(Checker().TryGetWarriorPosition(position), GetParam().found);
  if (!GetParam().found) {
    EXPECT_EQ(position, Engine::Vector3::Zero());
    return;
  }
  EXPECT_NEAR(position.y, GetParam().height, 1e-3f);
  // Projects the found point back onto the screen, where it must lie within 0.5 of the pointer.
  // Together with the height, this pins down the point without listing world coordinates for each
  // spot.
  const Engine::Vector2 back = OnScreen(position);
  EXPECT_LT((back - ScreenOf(GetParam().spot)).Magnitude(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, GroundUnderPointerTest,
    ::testing::Values(PointerCase{"ground", Spot::Ground, true, 0},
                      PointerCase{"another collider on the ground layer", Spot::Ledge, true, 0.5f},
                      PointerCase{"a collider off the ground layer", Spot::Rock, false, 0},
                      PointerCase{"a ray that hits nothing", Spot::Sky, false, 0},
                      PointerCase{"a button", Spot::Button, false, 0},
                      PointerCase{"an element off the interface layer", Spot::Banner, true, 0}),
    ByName());

}  // namespace
}  // namespace Testing

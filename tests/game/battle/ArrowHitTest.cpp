/*
 * Puts bodies in an arrow's way and checks which of them stop it and what the hit leaves behind.
 * The parameterized test strikes a warrior, a castle or a dead warrior half way along the flight,
 * and the pass test lines up a friend, a rock and an enemy. Both read the result from the
 * combatant's call log and from the number of leftover objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/battle/ArrowFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Vector3;
using Vantor::Fight::TypeDetectableTarget;

const Vector3 From{0, 0, 0};
const Vector3 To{10, 0, 0};
// Frames of the whole flight, the shot's own frame included.
constexpr int FlightFrames = 32;

// `sparks` is the number of collision effects expected after the hit.
struct HitCase {
  std::string name;
  bool castle;
  bool alive;
  size_t sparks;
};

class ArrowHitTest : public Testing::ArrowFixture, public ::testing::WithParamInterface<HitCase> {
 protected:
  Testing::RecordingCombatant* MakeStruck(Vector3 position) {
    Testing::RecordingCombatant* struck =
        GetParam().castle ? MakeCombatant<Vantor::Fight::CastleTag>(position, TypeDetectableTarget::Castle)
                          : MakeCombatant<Vantor::Fight::EnemyTag>(position, TypeDetectableTarget::Enemy);
    struck->alive = GetParam().alive;
    return struck;
  }
};

TEST_P(ArrowHitTest, HurtsOnceAndLeavesABrokenArrow) {
  Testing::RecordingCombatant* struck = MakeStruck({5, 0, 0});
  Engine::Ref<Vantor::Fight::Arrow> arrow = Shoot(From, To);

  // With the shot's own frame this makes 17 steps of 10/32, up to x = 5.3. The body's near side is
  // at 4.5, so the arrow has met it by then.
  Fly(FlightFrames / 2);
  EXPECT_FALSE(arrow) << "the arrow ends at its first hit";
  // The whole log is compared, so a second hit or any other call would fail. The 7 is the
  // fixture's Damage.
  EXPECT_EQ(struck->calls, std::vector<std::string>{"TakeDamageWithAnimation 7"});
  EXPECT_EQ(CountOf<Vantor::Fight::BrokenArrow>(), 1u);
  EXPECT_EQ(CountOf<Engine::ParticleEffect>(), GetParam().sparks) << "only the castle shows the collision effect";
}

INSTANTIATE_TEST_SUITE_P(Arrow, ArrowHitTest,
                         ::testing::Values(HitCase{"warrior", false, true, 0}, HitCase{"castle", true, true, 1},
                                           HitCase{"warrior already dead", false, false, 0}),
                         Testing::ByName());

class ArrowPassTest : public Testing::ArrowFixture {};

TEST_F(ArrowPassTest, FliesThroughItsOwnSideAndTheSceneryToTheEnemyBehind) {
  Testing::RecordingCombatant* friendly = MakeCombatant<Vantor::Fight::PlayerTag>({3, 0, 0}, ShooterSide);
  // The rock has a collider but no side tag.
  Make("Rock")->AddComponent<Engine::BoxCollider>()->transform().SetPosition({6, 0, 0});
  Testing::RecordingCombatant* enemy = MakeCombatant<Vantor::Fight::EnemyTag>(To, TypeDetectableTarget::Enemy);
  Engine::Ref<Vantor::Fight::Arrow> arrow = Shoot(From, To);

  // 25 steps with the shot's own, up to x = 7.8: past the friend at 3 and the rock at 6, still
  // short of the enemy's near side at 9.5.
  Fly(FlightFrames * 3 / 4);
  ASSERT_TRUE(arrow) << "nothing on the way stopped it";
  EXPECT_TRUE(friendly->calls.empty()) << "an arrow never hurts the archer's own side";
  EXPECT_EQ(CountOf<Vantor::Fight::BrokenArrow>(), 0u);

  Fly(FlightFrames / 4);
  EXPECT_FALSE(arrow);
  EXPECT_EQ(enemy->calls, std::vector<std::string>{"TakeDamageWithAnimation 7"});
}

}  // namespace

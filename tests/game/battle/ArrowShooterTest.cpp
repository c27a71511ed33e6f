/*
 * Checks that the animation event receiver on the archer's model passes the release event, and not
 * a melee strike, on to its archer.
 */
#include <gtest/gtest.h>

#include "game/battle/ShooterArrow.h"
#include "tests/game/GameFixture.h"

namespace {

// An archer that counts the attacks its model asks for.
class CountingArcher : public Vantor::Fight::Archer {
 public:
  // Replaces the real shot, so the test needs neither a tree nor an arrow template.
  void Attack() override { ++attacks; }
  int attacks = 0;
};

class ArrowShooterTest : public Testing::GameFixture {};

TEST_F(ArrowShooterTest, TheReleaseEventMakesTheArcherAttack) {
  Engine::GameObject* archerObject = Make("Archer");
  auto* archer = archerObject->AddComponent<CountingArcher>();
  auto* shooter = Make("Model", &archerObject->transform())->AddComponent<ShooterArrow>();
  shooter->_archer = archer;

  EXPECT_FALSE(shooter->OnAnimationEvent("Attack")) << "a melee strike event is not the release";
  EXPECT_EQ(archer->attacks, 0);
  EXPECT_TRUE(shooter->OnAnimationEvent(ShooterArrow::ShootEvent));
  EXPECT_EQ(archer->attacks, 1);
}

}  // namespace

/*
 * Checks what a weapon does when a collider enters or leaves its trigger. On entry it passes over
 * its owner's side and objects that can't take damage; otherwise it remembers the target and
 * starts that target's damage loop. On exit it switches on the tree and agent of the remembered
 * target. The early tests call the contact hooks by hand, while the last one moves the attacker
 * and leaves the contact to the physics world.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "engine/core/Debug.h"

namespace {

using Vantor::Fight::SwordMan;

class WeaponTest : public Testing::CombatantFixture {
 protected:
  static bool Hunting(const SwordMan& warrior) {
    // The fixture builds warriors with both switched off, so true means that something woke this
    // one.
    return warrior._behaviorTree->Enabled() && warrior._navMeshAgent->Enabled();
  }
};

TEST_F(WeaponTest, FirstStartHandsTheWeaponItsOwnersValues) {
  const auto& weapon = WeaponOf(*MakeWarrior("Hitter", Side::Enemy, 50, 12));
  EXPECT_EQ(weapon._damage, 12);
  EXPECT_FLOAT_EQ(weapon._damageDelay, 0.5f);
  // _targetType carries the owner's own side, not that of its opponents.
  EXPECT_EQ(weapon._targetType, Side::Enemy);
}

TEST_F(WeaponTest, AMeleeFigureWithoutAWeaponStartsWithoutAnError) {
  Engine::LogCapture log;
  Make("Board figure")->AddComponent<Vantor::Fight::Elephant>();
  Step();
  EXPECT_EQ(log.Count("Unhandled"), 0u);
}

TEST_F(WeaponTest, AWarriorOfTheOwnSideIsIgnoredOnBeginAndEnd) {
  SwordMan* attacker = MakeWarrior("Attacker", Side::Player, 100);
  SwordMan* friendly = MakeWarrior("Friend", Side::Player, 30);
  WeaponOf(*attacker).OnTriggerEnter(ColliderOf("Friend"));
  // One second covers two ticks of 0.5 s, so a loop started by mistake would have left blows.
  StepSeconds(1.0);
  WeaponOf(*attacker).OnTriggerExit(ColliderOf("Friend"));
  EXPECT_TRUE(blows["Friend"].empty());
  EXPECT_EQ(WeaponOf(*attacker).AttackableTarget(), nullptr);
  EXPECT_FALSE(Hunting(*friendly));
}

TEST_F(WeaponTest, AnObjectWithoutTheDamageContractIsIgnored) {
  SwordMan* attacker = MakeWarrior("Attacker", Side::Player, 100);
  Engine::GameObject* rock = Make("Rock");
  // The rock wears the opposing side's tag, so it is its lack of an IAttackable that makes the
  // weapon pass it over.
  rock->AddComponent<Vantor::Fight::EnemyTag>()->_targetType = Side::Enemy;
  WeaponOf(*attacker).OnTriggerEnter(*rock->AddComponent<Engine::SphereCollider>());
  EXPECT_EQ(WeaponOf(*attacker).AttackableTarget(), nullptr);
  EXPECT_EQ(WeaponOf(*attacker).Target(), nullptr);
}

TEST_F(WeaponTest, LeavingAnyOpponentWakesTheLastOneHit) {
  SwordMan* attacker = MakeWarrior("Attacker", Side::Player, 100);
  SwordMan* first = MakeWarrior("A", Side::Enemy, 30);
  SwordMan* last = MakeWarrior("B", Side::Enemy, 30);
  auto& weapon = WeaponOf(*attacker);
  weapon.OnTriggerExit(ColliderOf("A"));  // before any hit: nothing to wake
  EXPECT_FALSE(Hunting(*first));
  weapon.OnTriggerEnter(ColliderOf("A"));
  weapon.OnTriggerEnter(ColliderOf("B"));
  EXPECT_EQ(weapon.AttackableTarget(), static_cast<Vantor::Fight::IAttackable*>(last));
  EXPECT_EQ(weapon.Target(), &ColliderOf("B").gameObject());
  // The weapon keeps a single target, the latest: A's exit therefore wakes B, and A stays asleep.
  weapon.OnTriggerExit(ColliderOf("A"));
  EXPECT_TRUE(Hunting(*last));
  EXPECT_FALSE(Hunting(*first));
  // B is put back to sleep, or the next exit would prove nothing.
  last->_behaviorTree->SetEnabled(false);
  last->_navMeshAgent->SetEnabled(false);
  weapon.OnTriggerExit(ColliderOf("B"));
  EXPECT_TRUE(Hunting(*last));
  EXPECT_FALSE(Hunting(*first));
}

TEST_F(WeaponTest, TheMeleeAttackEventNotesNothingWithoutAnEnemy) {
  SwordMan* attacker = MakeWarrior("Attacker", Side::Player, 100);
  Engine::LogCapture log;
  // Attack is accepted even with no target, while Shoot is not an event this melee warrior
  // handles.
  EXPECT_TRUE(attacker->OnAnimationEvent("Attack"));
  EXPECT_FALSE(attacker->OnAnimationEvent("Shoot"));
  EXPECT_EQ(log.Count("Attack"), 0u);
}

}  // namespace

namespace {

using Vantor::Fight::SwordMan;

class WeaponContactTest : public Testing::CombatantFixture {};

// The weapon and its target both ride kinematic bodies: the physics world must still pair them.
TEST_F(WeaponContactTest, ASwingIntoReachStartsTheLoopAndSteppingBackWakesTheTarget) {
  SwordMan* attacker = MakeWarrior("Attacker", Side::Player, 100, 10);
  SwordMan* defender = MakeWarrior("Defender", Side::Enemy, 25);
  // The weapon hangs 1 m ahead, so from 1.5 m away its centre ends 0.5 m short of the defender's,
  // close enough for the two colliders to touch.
  const Engine::Vector3 reach = defender->transform().Position() - Engine::Vector3{0, 0, 1.5f};
  attacker->transform().SetPosition(reach);
  const double contact = Engine::Time::CurrentTime();
  Step(3);
  EXPECT_EQ(WeaponOf(*attacker).AttackableTarget(), static_cast<Vantor::Fight::IAttackable*>(defender));
  attacker->transform().SetPosition(reach - Engine::Vector3{0, 0, 5});
  Step(3);
  EXPECT_TRUE(defender->_behaviorTree->Enabled());
  EXPECT_TRUE(defender->_navMeshAgent->Enabled());
  while (Engine::Time::CurrentTime() < contact + 0.6) Step();
  // 0.6 s takes in the first tick but not the second, hence one blow and 25 - 10 = 15.
  ASSERT_EQ(blows["Defender"].size(), 1u) << "the loop goes on after the weapon has left";
  EXPECT_EQ(defender->CurrentHealth(), 15);
  EXPECT_TRUE(blows["Attacker"].empty()) << "the target's own body does not hit back";
}

}  // namespace

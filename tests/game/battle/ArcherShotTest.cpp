/*
 * Lets an archer attack and checks the arrow that comes of it: whether there is one, where it
 * heads and whom it hurts. The arrow templates and the recording combatants come from
 * ArrowFixture, and SetUp adds an archer wired to a behaviour tree. A test puts the enemy into the
 * tree's variable with Aim, calls Attack itself and then runs frames until the flight is over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/behaviour/BehaviorTree.h"
#include "game/battle/Warrior.h"
#include "tests/game/battle/ArrowFixture.h"

namespace {

using Side = Vantor::Fight::TypeDetectableTarget;

// An archer of the player's side at the origin whose tree holds its current enemy.
class ArcherShotTest : public Testing::ArrowFixture {
 protected:
  void SetUp() override {
    ArrowFixture::SetUp();
    Engine::GameObject* object = Make("Archer");
    // Stays inactive until the tag, the tree and the archer are all in place and filled in.
    object->SetActive(false);
    object->AddComponent<Vantor::Fight::PlayerTag>()->_targetType = Side::Player;
    auto description = std::make_shared<Engine::Behaviour::TreeDescription>();
    // Aim looks this variable up by name and uses the result unchecked, so it has to be declared
    // here, empty at first.
    description->variables.push_back(
        {std::string(Vantor::Fight::Warrior::EnemyTransform), Engine::Ref<Engine::GameObject>()});
    description->root = Engine::Behaviour::Nodes::Sequence({});
    tree = object->AddComponent<Engine::Behaviour::BehaviorTree>();
    tree->SetDescription(description);
    // The tree serves only as the holder of the variable; its root is an empty sequence.
    tree->SetEnabled(false);
    archer = object->AddComponent<Vantor::Fight::Archer>();
    archer->_behaviorTree = tree;
    archer->_arrowTemplate = {"Arrow"};
    // Differs from the fixture's Damage of 7, so a logged 9 can only come from the archer's own
    // power.
    archer->SetAttackPower(9);
    object->SetActive(true);
    // These tests do not go through Shoot, which runs a frame before its shot, so that frame is
    // run here.
    runtime->Frame(Testing::ArrowFrame);
  }

  void Aim(Engine::GameObject* enemy) {
    tree->GetVariable<Engine::Ref<Engine::GameObject>>(std::string(Vantor::Fight::Warrior::EnemyTransform))
        ->SetValue(enemy);
  }

  Engine::Behaviour::BehaviorTree* tree = nullptr;
  Vantor::Fight::Archer* archer = nullptr;
};

TEST_F(ArcherShotTest, WithoutAnEnemyTheReleaseShootsNothing) {
  archer->Attack();
  EXPECT_EQ(CountOf<Vantor::Fight::Arrow>(), 0u);
}

TEST_F(ArcherShotTest, TheArrowLeavesTheBowForWhereTheEnemyStoodAndHurtsItByTheArchersPower) {
  Testing::RecordingCombatant* enemy = MakeCombatant<Vantor::Fight::EnemyTag>({10, 0, 0}, Side::Enemy);
  Aim(&enemy->gameObject());
  archer->Attack();
  ASSERT_EQ(CountOf<Vantor::Fight::Arrow>(), 1u);
  Vantor::Fight::Arrow* arrow = runtime->FindObjectsOfType<Vantor::Fight::Arrow>().front();
  // The flight takes its first frame's step at once, from the bow towards the enemy.
  EXPECT_NEAR(arrow->transform().Position().x, 10.0f * Testing::ArrowFrame / FlightTime, 1e-4f);
  EXPECT_NEAR(arrow->transform().Position().z, 0.0f, 1e-4f);
  // 0.5 s at 1/64 s is 32 frames; two more leave room for the hit to be dealt.
  Fly(static_cast<int>(FlightTime / Testing::ArrowFrame) + 2);
  EXPECT_NE(std::find(enemy->calls.begin(), enemy->calls.end(), "TakeDamageWithAnimation 9"), enemy->calls.end());
}

TEST_F(ArcherShotTest, AnEnemyOfTheArchersOwnSideIsNotHurt) {
  Testing::RecordingCombatant* friendly = MakeCombatant<Vantor::Fight::PlayerTag>({10, 0, 0}, Side::Player);
  Aim(&friendly->gameObject());
  archer->Attack();
  Fly(static_cast<int>(FlightTime / Testing::ArrowFrame) + 2);
  EXPECT_TRUE(friendly->calls.empty());
}

}  // namespace

// The attack task: its countdown at 60 frames a second, its range boundary,
// and the targets it gives up: dead, destroyed, out of range.
#include <gtest/gtest.h>

#include "game/battle/ai/AttackBehavior.h"
#include "tests/game/battle/ai/CombatArena.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Engine::Behaviour::TaskStatus;
using Vantor::Fight::TypeDetectableTarget;

constexpr float AttackRange = 2.0f;
constexpr float DelayBetweenAttack = 1.2f;

// The bound names must be those of the variables that CombatArena's Fighter declares. Bind ties a
// task field to such a variable, while Set gives it a fixed value.
Engine::Behaviour::NodeDescription Attacking() {
  return Engine::Behaviour::Nodes::Run("AttackBehavior")
      .Bind("_target", "_enemyTransform")
      .Bind("_totalTargetPoint", "_targetPoint")
      .Bind("_currentDistanceInScript", "_distance")
      .Set("_attackDistanceInScript", AttackRange)
      .Configure<Vantor::Fight::AttackBehavior>([](auto& task) { task._delayBetweenAttack = DelayBetweenAttack; });
}

class AttackBehaviorTest : public CombatArena {
 protected:
  // Attacking needs no walking: the attacker stays exactly at the origin.
  Engine::Behaviour::BehaviorTree* AttackerOf(Engine::GameObject& target) {
    // The last argument leaves out the ground and the agent, which would lift the attacker a
    // little and upset the exact distances tested below.
    Engine::Behaviour::BehaviorTree* tree = Fighter(Attacking(), Engine::Vector3::Zero(), false);
    SetEnemy(*tree, &target);
    return tree;
  }
};

TEST_F(AttackBehaviorTest, StartsTheAttackAtOnceAndAgainEveryDelayWhileInRange) {
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {1, 0, 0}, TypeDetectableTarget::Enemy);
  Engine::Behaviour::BehaviorTree* tree = AttackerOf(enemy->gameObject());

  Step();
  // Read after the step, so it is the number of the frame in which the task first ran; the strike
  // must carry the same number.
  const std::uint64_t firstTick = Engine::Time::FrameCount();
  StepSeconds(4.0);

  // 4 s are 240 frames. Strikes 72 frames apart fall at 0, 72, 144 and 216, and 73 apart at 0, 73,
  // 146 and 219, so there are four either way.
  ASSERT_EQ(strikes->frames.size(), 4u);
  EXPECT_EQ(strikes->frames[0], firstTick);
  for (size_t i = 1; i < strikes->frames.size(); ++i) {
    const auto gap = strikes->frames[i] - strikes->frames[i - 1];
    // 1.2 s is 72 frames at 60 a second, but the summed frame times may fall just short of it, and
    // then the countdown ends one frame later.
    EXPECT_TRUE(gap == 72 || gap == 73) << "attack " << i << " came " << gap << " frames after the one before";
  }
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Running);
}

TEST_F(AttackBehaviorTest, TurnsTowardsTheTargetOnTheGroundByALinearBlendOfFiveTimesTheFrameTime) {
  // The enemy stands half a unit higher, so a turn that did not ignore height would tilt the
  // attacker and fail the check on `facing.y`.
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {1, 0.5f, 0}, TypeDetectableTarget::Enemy);
  Engine::Behaviour::BehaviorTree* tree = AttackerOf(enemy->gameObject());

  // A quarter turn blended linearly by 5/60: 2 atan(t sin 45° / (1 - t + t cos 45°)) with t = 1/12.
  Step();
  // A blend by equal angles would give 90 / 12 = 7.5 degrees, well outside the tolerance.
  EXPECT_NEAR(tree->transform().EulerAngles().y, 6.913f, 0.01f);

  // Each frame closes about a twelfth of the angle that is left, so after 120 more frames almost
  // nothing of the quarter turn remains.
  StepSeconds(2.0);
  const Engine::Vector3 facing = tree->transform().Forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-6f);
}

struct RangeCase {
  const char* name;
  float distance;
  TaskStatus expected;
};

class AttackRangeTest : public AttackBehaviorTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AttackRangeTest, AttacksOnlyWithinTheRange) {
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {0, 0, GetParam().distance}, TypeDetectableTarget::Enemy);
  Engine::Behaviour::BehaviorTree* tree = AttackerOf(enemy->gameObject());

  Step();
  EXPECT_EQ(tree->LastStatus(), GetParam().expected);
  // The distance goes to the target's position and not to its near side, which is 0.5 closer: a
  // target at 2 reads as 2.
  EXPECT_FLOAT_EQ(Variable<float>(*tree, Distance), GetParam().distance);
  EXPECT_EQ(strikes->frames.size(), GetParam().expected == TaskStatus::Running ? 1u : 0u);
}

// The range includes its boundary: 2.0 still attacks and 2.01 fails.
INSTANTIATE_TEST_SUITE_P(Boundary, AttackRangeTest,
                         ::testing::Values(RangeCase{"exactly at the range", AttackRange, TaskStatus::Running},
                                           RangeCase{"slightly beyond", AttackRange + 0.01f, TaskStatus::Failure}),
                         ByName{});

TEST_F(AttackBehaviorTest, ForgetsATargetWithoutHealth) {
  Vantor::Fight::Warrior* dead = Combatant("Dead", {1, 0, 0}, TypeDetectableTarget::Enemy, 0);
  Engine::Behaviour::BehaviorTree* tree = AttackerOf(dead->gameObject());

  Step();
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Failure);
  // Besides failing, the task clears the enemy variable in the tree.
  EXPECT_EQ(EnemyOf(*tree), nullptr);
  EXPECT_TRUE(strikes->frames.empty());
}

TEST_F(AttackBehaviorTest, ADestroyedTargetReadsAsEmptyAndTheWarriorIdles) {
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {1, 0, 0}, TypeDetectableTarget::Enemy);
  Engine::Behaviour::BehaviorTree* tree = AttackerOf(enemy->gameObject());
  // Ten frames are a sixth of a second, so the 0.5 s attack state is still playing.
  Step(10);
  ASSERT_EQ(AnimatorOf(*tree).GetCurrentStateInfo(0).name, "Attack");

  runtime->Destroy(&enemy->gameObject());
  Step(2);
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Failure);
  // Only 12 frames have passed, too few for the attack state to have run out, so the change to
  // Idle comes from losing the target.
  EXPECT_EQ(AnimatorOf(*tree).GetCurrentStateInfo(0).name, "Idle");
}

}  // namespace
}  // namespace Testing

// The combat tasks together in one tree described as data, as a warrior's tree
// is: find an enemy, walk to it, attack it while it is in range, and go back
// to looking once it is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/battle/ai/AttackBehavior.h"
#include "game/battle/ai/FindTargetsBehavior.h"
#include "tests/game/battle/ai/CombatArena.h"

namespace Testing {
namespace {

namespace Nodes = Engine::Behaviour::Nodes;
using Vantor::Fight::TypeDetectableTarget;

// Builds a selector tree with a fighting branch and a searching branch, then plays one hunt
// through it from first sight to the enemy's removal. The branches communicate through variables:
// the search fills `_enemyTransform`, and the fighting branch reads it to check, measure, attack
// or walk. When the enemy goes, the first branch fails and control falls back to the search.
constexpr float AttackRange = 1.5f;

// Order carries the logic. The target check comes first so that the tasks after it run only with
// an enemy, and the distance task precedes the two that share `_targetPoint` with it. Attack
// stands before movement in the inner selector, so walking is the fallback when the attack fails.
Engine::Behaviour::NodeDescription Hunting() {
  return Nodes::Selector(
      {Nodes::Sequence({Nodes::Run("CheckTargetIsNull").Bind("_target", "_enemyTransform"),
                        Nodes::Run("GetterDistance")
                            .Bind("_target", "_enemyTransform")
                            .Bind("_totalTargetPoint", "_targetPoint")
                            .Bind("_currentDistance", "_distance"),
                        Nodes::Selector({Nodes::Run("AttackBehavior")
                                             .Bind("_target", "_enemyTransform")
                                             .Bind("_totalTargetPoint", "_targetPoint")
                                             .Set("_attackDistanceInScript", AttackRange)
                                             .Configure<Vantor::Fight::AttackBehavior>(
                                                 [](auto& task) { task._delayBetweenAttack = 1.0f; }),
                                         Nodes::Run("MovementToTargetBehavior").Bind("_totalTargetPoint", "_targetPoint")})}),
       Nodes::Run("FindTargetsBehavior")
           .Bind("_findedTarget", "_enemyTransform")
           .Set("_maxDistanceForFind", 20.0f)
           .Configure<Vantor::Fight::FindTargetsBehavior>(
               [](auto& task) { task._typeTarget = TypeDetectableTarget::Enemy; })});
}

class HuntingTreeTest : public CombatArena {};

TEST_F(HuntingTreeTest, AWarriorWalksToItsEnemyAttacksItAndLooksAgainOnceItIsGone) {
  Engine::LogCapture log;
  Engine::Behaviour::BehaviorTree* tree = Fighter(Hunting(), {-6, 0, 0});
  // Must stay below the attack range of 1.5, or the agent could halt before its enemy is in reach
  // and never strike.
  AgentOf(*tree).SetStoppingDistance(1.0f);
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {6, 0, 0}, TypeDetectableTarget::Enemy);

  // The two start 12 apart, so the warrior has to cover at least 10.5 and still have time for two
  // strikes with a delay of 1 second between them.
  StepSeconds(8.0);
  EXPECT_EQ(EnemyOf(*tree), &enemy->gameObject());
  EXPECT_LE(Engine::Vector3::Distance(FlatPosition(tree->transform()), enemy->transform().Position()), AttackRange);
  EXPECT_GE(strikes->frames.size(), 2u);

  runtime->Destroy(&enemy->gameObject());
  StepSeconds(0.5);
  EXPECT_EQ(EnemyOf(*tree), nullptr);
  // Running comes from the search task, which keeps looking because nobody is left to find.
  EXPECT_EQ(tree->LastStatus(), Engine::Behaviour::TaskStatus::Running);
  EXPECT_TRUE(AgentOf(*tree).IsStopped());
  EXPECT_TRUE(AnimatorOf(*tree).GetBool("Idle"));
  EXPECT_FALSE(AnimatorOf(*tree).GetBool("Run"));
  EXPECT_THAT(log.Lines(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Testing

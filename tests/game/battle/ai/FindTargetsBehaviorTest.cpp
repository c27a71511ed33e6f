// The search task in a tree described as data: it idles and holds the agent
// while nobody is in range, takes the first enemy that comes, and searches
// nothing while it holds a target.
#include <gtest/gtest.h>

#include "game/battle/ai/FindTargetsBehavior.h"
#include "tests/game/battle/ai/CombatArena.h"

namespace Testing {
namespace {

using Engine::Behaviour::TaskStatus;
using Vantor::Fight::TypeDetectableTarget;

// Runs the search task as the whole tree of a fighter and watches what it leaves behind: the
// tree's status, the animator flags, the agent's stop and the variable holding the enemy. That
// variable is both the task's output and its guard, so the tests fill it, empty it by destroying
// the target, or let the task fill it. Each test builds the tree first and then steps frames,
// since the task acts only when the tree is ticked.
class FindTargetsBehaviorTest : public CombatArena {
 protected:
  Engine::Behaviour::BehaviorTree* SearchingFighter() {
    // The reach of 6 decides the positions used below: enemies at 9 or 20 are meant to be out of
    // range, those at 5 or 2 within it.
    return Fighter(Engine::Behaviour::Nodes::Run("FindTargetsBehavior")
                       .Bind("_findedTarget", Enemy)
                       .Set("_maxDistanceForFind", 6.0f)
                       .Configure<Vantor::Fight::FindTargetsBehavior>(
                           [](auto& task) { task._typeTarget = TypeDetectableTarget::Enemy; }));
  }
};

TEST_F(FindTargetsBehaviorTest, IdlesWithTheAgentStoppedUntilAnEnemyComesInRange) {
  Engine::Behaviour::BehaviorTree* tree = SearchingFighter();
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {9, 0, 0}, TypeDetectableTarget::Enemy);
  // Set beforehand so that the later check on "Run" proves the task cleared it.
  AnimatorOf(*tree).SetBool("Run", true);

  Step(3);
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Running);
  EXPECT_TRUE(AnimatorOf(*tree).GetBool("Idle"));
  EXPECT_FALSE(AnimatorOf(*tree).GetBool("Run"));
  EXPECT_TRUE(AgentOf(*tree).IsStopped());
  EXPECT_EQ(EnemyOf(*tree), nullptr);

  // The same enemy moves into reach, so only the distance changes between the running search and
  // its success.
  enemy->transform().SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Success);
  EXPECT_EQ(EnemyOf(*tree), &enemy->gameObject());
}

TEST_F(FindTargetsBehaviorTest, FailsAtOnceWhileItHoldsATarget) {
  Engine::Behaviour::BehaviorTree* tree = SearchingFighter();
  Vantor::Fight::Warrior* held = Combatant("Held", {20, 0, 0}, TypeDetectableTarget::Enemy);
  // Within reach while the held one is not, so a search would replace the target; the unchanged
  // variable shows that none took place.
  Combatant("Nearer", {2, 0, 0}, TypeDetectableTarget::Enemy);
  SetEnemy(*tree, &held->gameObject());

  Step();
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Failure);
  EXPECT_EQ(EnemyOf(*tree), &held->gameObject());
}

TEST_F(FindTargetsBehaviorTest, SearchesAgainOnceTheHeldTargetIsDestroyed) {
  Engine::Behaviour::BehaviorTree* tree = SearchingFighter();
  Vantor::Fight::Warrior* held = Combatant("Held", {20, 0, 0}, TypeDetectableTarget::Enemy);
  Vantor::Fight::Warrior* next = Combatant("Next", {2, 0, 0}, TypeDetectableTarget::Enemy);
  SetEnemy(*tree, &held->gameObject());
  Step();

  runtime->Destroy(&held->gameObject());
  // Two frames leave room for the destruction to take effect and for the task to run again after
  // it.
  Step(2);
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Success);
  EXPECT_EQ(EnemyOf(*tree), &next->gameObject());
}

}  // namespace
}  // namespace Testing

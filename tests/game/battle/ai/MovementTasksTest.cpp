// Walking towards the target point and stopping, the check for a target, and
// the tasks' names in the game's registry.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "tests/game/battle/ai/CombatArena.h"

namespace Testing {
namespace {

using Engine::Behaviour::TaskStatus;
namespace Nodes = Engine::Behaviour::Nodes;

// Gives a fighter a tree of a single task and checks the task's effect on the agent and the
// animator after some frames. The movement task reads its goal from a variable, so the test sets
// that first; the target check reads the enemy variable, which goes empty when the enemy is
// destroyed. A further test needs no arena and only asks the registry for the task names.
class MovementTasksTest : public CombatArena {};

TEST_F(MovementTasksTest, RunsTowardsTheTargetPoint) {
  Engine::Behaviour::BehaviorTree* tree = Fighter(Nodes::Run("MovementToTargetBehavior").Bind("_totalTargetPoint", Point));
  constexpr Engine::Vector3 Goal{6, 0, 0};
  tree->GetVariable<Engine::Vector3>(Point)->SetValue(Goal);
  // Stopped on purpose, so that the later check shows the task released the agent.
  AgentOf(*tree).SetIsStopped(true);

  StepSeconds(0.5);
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Success);
  EXPECT_TRUE(AnimatorOf(*tree).GetBool("Run"));
  EXPECT_FALSE(AnimatorOf(*tree).GetBool("Idle"));
  EXPECT_FALSE(AgentOf(*tree).IsStopped());
  EXPECT_EQ(AgentOf(*tree).Destination(), Goal);
  // Asks only for headway towards x = 6, so the test does not depend on an exact speed.
  EXPECT_GT(tree->transform().Position().x, 0.5f);
}

TEST_F(MovementTasksTest, StopsWhereItStandsAndIdles) {
  auto* stop = Fighter(Nodes::Run("StopMovementBehavior"), {-5, 0, 5});
  // A destination 10 units away gives the agent a reason to walk; staying within 0.01 of its start
  // then shows that the stop won.
  AgentOf(*stop).SetDestination({5, 0, 5});
  AnimatorOf(*stop).SetBool("Run", true);
  StepSeconds(0.5);
  EXPECT_EQ(stop->LastStatus(), TaskStatus::Success);
  EXPECT_TRUE(AnimatorOf(*stop).GetBool("Idle"));
  EXPECT_FALSE(AnimatorOf(*stop).GetBool("Run"));
  EXPECT_TRUE(AgentOf(*stop).IsStopped());
  EXPECT_LT(Engine::Vector3::Distance(FlatPosition(stop->transform()), {-5, 0, 5}), 0.01f);
}

TEST_F(MovementTasksTest, TheTargetCheckStopsTheAgentOnceTheTargetIsGone) {
  Engine::Behaviour::BehaviorTree* tree = Fighter(Nodes::Run("CheckTargetIsNull").Bind("_target", Enemy));
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", {3, 0, 0}, Vantor::Fight::TypeDetectableTarget::Enemy);
  SetEnemy(*tree, &enemy->gameObject());
  Step();
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Success);
  EXPECT_FALSE(AgentOf(*tree).IsStopped());

  runtime->Destroy(&enemy->gameObject());
  // As the destruction needs a frame to take effect, the second one gives the check a look at the
  // emptied variable.
  Step(2);
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Failure);
  EXPECT_TRUE(AgentOf(*tree).IsStopped());
}

class GameTasksTest : public EngineFixture {};

TEST_F(GameTasksTest, TheGameRegistersEveryCombatTaskByName) {
  Content::RegisterAll(*runtime);
  const auto& registry = runtime->Service<Engine::Behaviour::TaskRegistry>();
  // Trees name their tasks by these strings, so a renamed or forgotten registration shows up here,
  // with the name printed.
  for (const char* name : {"FindTargetsBehavior", "GetterDistance", "MovementToTargetBehavior", "StopMovementBehavior",
                           "CheckTargetIsNull", "AttackBehavior"})
    EXPECT_TRUE(registry.Has(name)) << name;
}

}  // namespace
}  // namespace Testing

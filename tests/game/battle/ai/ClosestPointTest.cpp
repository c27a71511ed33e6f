// The closest-point probe, and what the distance and attack tasks do when it
// cannot see the target directly.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/battle/ai/GetterClosestPointOnCollider.h"
#include "tests/game/battle/ai/CombatArena.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Vantor::Fight::TypeDetectableTarget;

// Beyond the probe's radius, so that the sweep does not start inside the target.
constexpr Engine::Vector3 FarTarget{50, 0, 0};
// The target's centre at 50 less its body radius of 0.5 gives x = 49.5.
constexpr Engine::Vector3 NearSideOfFarTarget{50 - CombatArena::BodyRadius, 0, 0};

class ClosestPointTest : public CombatArena {
 protected:
  // A box one unit thick across the x axis, along which the probe looks. Placed 3 before a target
  // at 50 it spans 46.5 to 47.5, in front of the target's near side.
  void Wall(float x) {
    Engine::GameObject* wall = Make("Wall");
    wall->transform().SetPosition({x, 0, 0});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 4});
  }
};

struct ProbeCase {
  const char* name;
  Engine::Vector3 target;
  bool wall;
  bool sees;
};

class ProbeTest : public ClosestPointTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, GivesTheNearSideOfATargetItSeesFirst) {
  Vantor::Fight::Warrior* self = Combatant("Self", Engine::Vector3::Zero(), TypeDetectableTarget::Player);
  Vantor::Fight::Warrior* target = Combatant("Target", GetParam().target, TypeDetectableTarget::Enemy);
  if (GetParam().wall) Wall(GetParam().target.x - 3);
  // This test runs no frame, so the positions just set have to be handed to the physics before the
  // probe queries it.
  Engine::Physics::SyncTransforms();

  // A start value that is neither result: a failed probe must set the point to zero, not leave it
  // as it was.
  Engine::Vector3 point{9, 9, 9};
  EXPECT_EQ(Vantor::Fight::GetterClosestPointOnCollider().TryGetClosestPoint(self->transform(), target->transform(),
                                                                             point),
            GetParam().sees);
  const Engine::Vector3 expected = GetParam().sees ? NearSideOfFarTarget : Engine::Vector3::Zero();
  EXPECT_LT(Engine::Vector3::Distance(point, expected), 0.01f);
}

// The third target has nothing in front of it and still fails, because at 30 it lies within the
// probe's radius.
INSTANTIATE_TEST_SUITE_P(
    Probe, ProbeTest,
    ::testing::Values(ProbeCase{"a target in clear view", FarTarget, false, true},
                      ProbeCase{"a target behind a wall", FarTarget, true, false},
                      ProbeCase{"a target the sweep starts inside", {30, 0, 0}, false, false}),
    ByName{});

TEST_F(ClosestPointTest, DistanceFallsBackToTheTargetPositionWhenTheProbeFails) {
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", FarTarget, TypeDetectableTarget::Enemy);
  Engine::Behaviour::BehaviorTree* tree =
      Fighter(Engine::Behaviour::Nodes::Run("GetterDistance")
                  .Bind("_target", Enemy)
                  .Bind("_totalTargetPoint", Point)
                  .Bind("_currentDistance", Distance),
              Engine::Vector3::Zero(), false);
  SetEnemy(*tree, &enemy->gameObject());

  Step();
  // Nothing is in the way yet, so point and distance refer to the near side, at 49.5.
  EXPECT_LT(Engine::Vector3::Distance(Variable<Engine::Vector3>(*tree, Point), NearSideOfFarTarget), 0.01f);
  EXPECT_NEAR(Variable<float>(*tree, Distance), NearSideOfFarTarget.x, 0.01f);

  // The wall goes up between two steps of the same tree, so the second step has to replace the
  // values of the first: the distance grows from 49.5 to 50.
  Wall(FarTarget.x - 3);
  Step();
  // A failed probe does not fail the task; it succeeds with the target's own position.
  EXPECT_EQ(tree->LastStatus(), Engine::Behaviour::TaskStatus::Success);
  EXPECT_EQ(Variable<Engine::Vector3>(*tree, Point), FarTarget);
  EXPECT_FLOAT_EQ(Variable<float>(*tree, Distance), FarTarget.x);
}

TEST_F(ClosestPointTest, AttackKeepsTheTargetPointWhenTheProbeFails) {
  constexpr Engine::Vector3 Kept{7, 7, 7};
  Vantor::Fight::Warrior* enemy = Combatant("Enemy", FarTarget, TypeDetectableTarget::Enemy);
  // The range of 60 keeps the target at 50 within reach; with a shorter one the task would fail
  // instead of running.
  Engine::Behaviour::BehaviorTree* tree = Fighter(Engine::Behaviour::Nodes::Run("AttackBehavior")
                                                      .Bind("_target", Enemy)
                                                      .Bind("_totalTargetPoint", Point)
                                                      .Set("_attackDistanceInScript", 60.0f),
                                                  Engine::Vector3::Zero(), false);
  SetEnemy(*tree, &enemy->gameObject());
  Wall(FarTarget.x - 3);
  // Neither zero, which the failed probe hands back, nor the target's position, which the distance
  // task falls back to, so writing either of them would show.
  tree->GetVariable<Engine::Vector3>(Point)->SetValue(Kept);

  Step();
  EXPECT_EQ(tree->LastStatus(), Engine::Behaviour::TaskStatus::Running);
  EXPECT_EQ(Variable<Engine::Vector3>(*tree, Point), Kept);
}

}  // namespace
}  // namespace Testing

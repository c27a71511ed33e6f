/*
 * Lets rigid bodies fall, rest, be pushed and lose their parts, and reads the outcome from
 * transforms, velocities and queries. Time passes only through StepFixed, at 0.02 s a step, so 250
 * steps are 5 s. Force and constraint settings are made before the steps that should show them.
 * Bodies and colliders that are destroyed leave with a frame, so a step follows before the tests
 * look again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;
using Testing::PhysicsFixture;

namespace {

class RigidbodyTest : public PhysicsFixture {
 protected:
  // A 20 x 1 x 20 ground whose top is at y = 0.
  void MakeGround() { MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}); }
  // A unit crate, so on ground with its top at y = 0 it rests with its centre at 0.5. The collider
  // is there before the body is added.
  Rigidbody* MakeFallingBox(Vector3 position) {
    BoxCollider* box = MakeBox("Crate", position);
    return box->gameObject().AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyTest, AFallingBodyComesToRestOnTheGround) {
  MakeGround();
  Rigidbody* crate = MakeFallingBox({0, 5, 0});
  StepFixed(10);
  EXPECT_LT(crate->transform().Position().y, 5.0f);
  EXPECT_LT(crate->Velocity().y, -1.0f);
  StepFixed(250);
  EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate->Velocity().Magnitude(), 0.0f, 0.01f);
  // Near-zero speed alone is not enough: the body must also have been put to sleep.
  EXPECT_TRUE(crate->IsSleeping());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider, crate->GetComponent<Collider>());  // its collider went down with it
  // The resting crate's top; the ray asks the query side, which must agree with the transform.
  EXPECT_NEAR(hit.point.y, 1.0f, 0.02f);
}

TEST_F(RigidbodyTest, AConvexHullFallsAndRestsToo) {
  MakeGround();
  GameObject* part = Make("Part");
  part->transform().SetPosition({0, 3, 0});
  // A pyramid with its base 0.5 below the origin, so it comes to rest at the same height as a
  // crate.
  part->AddComponent<MeshCollider>()->SetPoints(
      {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}, {0, 0.5f, 0}});
  part->AddComponent<Rigidbody>();
  StepFixed(250);
  EXPECT_NEAR(part->transform().Position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, BodiesWithoutGravityOrKinematicStayPut) {
  Rigidbody* floating = MakeFallingBox({0, 5, 0});
  floating->SetUseGravity(false);
  Rigidbody* kinematic = MakeFallingBox({5, 5, 0});
  kinematic->SetIsKinematic(true);
  StepFixed(30);
  // Compared exactly, not nearly: thirty steps must leave no drift at all.
  EXPECT_EQ(floating->transform().Position(), Vector3(0, 5, 0));
  EXPECT_EQ(kinematic->transform().Position(), Vector3(5, 5, 0));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    Vector3 expectedVelocity;  // mass 2, force (4, 0, 0), after one 0.02 s step
  };
  // Impulse divides by the mass: 4 / 2 = 2. VelocityChange ignores it and gives 4. Force works
  // over the step and through the mass: 4 / 2 * 0.02 = 0.04. Acceleration works over the step
  // alone: 4 * 0.02 = 0.08.
  const Case cases[] = {
      {ForceMode::Impulse, {2, 0, 0}},
      {ForceMode::VelocityChange, {4, 0, 0}},
      {ForceMode::Force, {0.04f, 0, 0}},
      {ForceMode::Acceleration, {0.08f, 0, 0}},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Bodies of earlier rounds stay in the world, so each new one is set 10 further along to keep
    // them from touching.
    Rigidbody* body = MakeFallingBox({x += 10, 0, 0});
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({4, 0, 0}, c.mode);
    StepFixed();
    EXPECT_NEAR(body->Velocity().x, c.expectedVelocity.x, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidbodyTest, ReleasingAKinematicPartLetsItFallWithItsImpulse) {
  MakeGround();
  Rigidbody* part = MakeFallingBox({0, 3, 0});
  part->SetMass(100000);
  part->SetUseGravity(false);
  part->SetIsKinematic(true);
  StepFixed(5);
  EXPECT_EQ(part->transform().Position(), Vector3(0, 3, 0));
  part->SetUseGravity(true);
  // Released before the push, so the impulse meets a body that forces can move.
  part->SetIsKinematic(false);
  part->AddForce({100000, 0, 50000}, ForceMode::Impulse);
  StepFixed();
  // Impulse over mass: 100000 / 100000 = 1 along x and 50000 / 100000 = 0.5 along z.
  EXPECT_NEAR(part->Velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(part->Velocity().z, 0.5f, 1e-3f);
  StepFixed(60);
  EXPECT_LT(part->transform().Position().y, 1.0f);
}

TEST_F(RigidbodyTest, KinematicBodiesPushDynamicOnes) {
  MakeGround();
  Rigidbody* crate = MakeFallingBox({0, 0.5f, 0});
  Rigidbody* pusher = MakeFallingBox({-2, 0.5f, 0});
  pusher->SetIsKinematic(true);
  StepFixed(20);
  // The pusher covers 60 * 0.05 = 3 units, from x = -2 to 1, and meets the crate's side after the
  // first one. Moving a little before each step gives the solver a contact to push with, where a
  // single jump would land inside the crate.
  for (int step = 0; step < 60; ++step) {
    pusher->transform().Translate({0.05f, 0, 0});
    StepFixed();
  }
  EXPECT_GT(crate->transform().Position().x, 0.5f);
}

TEST_F(RigidbodyTest, MovingADynamicBodyByItsTransformTeleportsIt) {
  MakeGround();
  Rigidbody* crate = MakeFallingBox({0, 0.5f, 0});
  StepFixed(20);
  crate->transform().SetPosition({5, 4, 0});
  StepFixed();
  EXPECT_NEAR(crate->transform().Position().x, 5.0f, 1e-3f);
  // One step of falling barely shows, so the crate must be near the new height and not back on its
  // way from the old one.
  EXPECT_GT(crate->transform().Position().y, 3.9f);
  StepFixed(200);
  EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  Rigidbody* body = MakeFallingBox({0, 5, 0});
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Pushes up as well as sideways, so the frozen axis has to withstand both this and gravity.
  // After 0.2 s at speed 1 the body should be about 0.2 along x.
  body->AddForce({1, 1, 0}, ForceMode::VelocityChange);
  StepFixed(10);
  EXPECT_NEAR(body->transform().Position().y, 5.0f, 1e-4f);
  EXPECT_GT(body->transform().Position().x, 0.1f);
}

TEST_F(RigidbodyTest, CollidersBelowABodyMoveWithIt) {
  MakeGround();
  GameObject* cart = Make("Cart");
  cart->transform().SetPosition({0, 3, 0});
  GameObject* wheel = Make("Wheel", &cart->transform());
  wheel->transform().SetLocalPosition({0, -0.5f, 0});
  auto* wheelCollider = wheel->AddComponent<SphereCollider>();
  auto* body = cart->AddComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // The link to the body above is there as soon as the body is added, before a step has run.
  EXPECT_EQ(wheelCollider->AttachedRigidbody(), body);
  StepFixed(250);
  // The wheel (radius 0.5, 0.5 below the cart) carries the cart at y = 1.
  EXPECT_NEAR(cart->transform().Position().y, 1.0f, 0.03f);
  EXPECT_NEAR(wheel->transform().Position().y, 0.5f, 0.03f);
  // Without the body the wheel is a static collider again and stays where it is.
  runtime->Destroy(body);
  // The body leaves with this frame; only then is the wheel's link gone.
  Step();
  EXPECT_EQ(wheelCollider->AttachedRigidbody(), nullptr);
  StepFixed(10);
  EXPECT_NEAR(cart->transform().Position().y, 1.0f, 0.03f);
}

// The platform stands still long enough for the crate to settle, then
// leaves from under it: its deck must go with it.
TEST_F(RigidbodyTest, AKinematicBodyStillForStepsTakesItsPartsAlongWhenItMovesAgain) {
  GameObject* platform = Make("Platform");
  GameObject* deck = Make("Deck", &platform->transform());
  // The deck is 1 thick, so this puts its top at y = 0, where the crate rests at 0.5.
  deck->transform().SetLocalPosition({0, -0.5f, 0});
  deck->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
  platform->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Rigidbody* crate = MakeFallingBox({0, 0.5f, 0});
  StepFixed(60);
  ASSERT_NEAR(crate->transform().Position().y, 0.5f, 0.02f);
  platform->transform().SetPosition({30, 0, 0});
  StepFixed(30);
  // If the deck's collider had stayed behind, the crate would still rest at 0.5.
  EXPECT_LT(crate->transform().Position().y, -0.5f);
}

TEST_F(RigidbodyTest, BodiesLeavingBeforeOrAfterOthersLeaveTheOthersFalling) {
  MakeGround();
  std::vector<GameObject*> crates;
  // The crates stand at x = 0, 3, 6, 9 and 12. The last is beyond the ground's edge at 10, which
  // does no harm because it is among those that lose their body and hang still.
  for (int i = 0; i < 5; ++i) crates.push_back(&MakeFallingBox({3.0f * static_cast<float>(i), 3, 0})->gameObject());
  StepFixed(5);
  // One from the middle and the last two, so the remaining bodies have gaps before and after them.
  const std::vector<size_t> leaving = {1, 3, 4};
  for (size_t index : leaving) runtime->Destroy(crates[index]->GetComponent<Rigidbody>());
  StepFixed(200);
  for (size_t i = 0; i < crates.size(); ++i) {
    SCOPED_TRACE(i);
    const float height = crates[i]->transform().Position().y;
    // A crate without its body is a still collider where the body left it.
    if (std::find(leaving.begin(), leaving.end(), i) != leaving.end())
      EXPECT_GT(height, 2.0f);
    else
      EXPECT_NEAR(height, 0.5f, 0.02f);
  }
}

TEST_F(RigidbodyTest, DestroyingABodyAndItsGroundMidFallIsSafe) {
  MakeGround();
  Rigidbody* crate = MakeFallingBox({0, 2, 0});
  StepFixed(5);
  runtime->Destroy(&crate->gameObject());
  // The probe reaches up to y = 0.5 while the crate is still near 2, so it finds the ground.
  // Destroying while going through the results works because objects stay until the end of the
  // frame.
  for (Collider* collider : Physics::OverlapSphere({0, -0.5f, 0}, 1.0f)) runtime->Destroy(&collider->gameObject());
  StepFixed(5);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 50.0f).empty());
}

// A collider takes the rigid body of whatever object it is moved under, and
// leaves it when moved out again, in every step whatever else is going on.
TEST_F(RigidbodyTest, AColliderMovedUnderABodyMovesWithItAndLeavesItWhenMovedOut) {
  Rigidbody* carrier = MakeFallingBox({0, 5, 0});
  carrier->SetUseGravity(false);
  // Three units from the carrier, so the two never touch and only the parent link can tie them
  // together.
  BoxCollider* load = MakeBox("Load", {3, 5, 0});
  StepFixed(2);
  ASSERT_EQ(load->AttachedRigidbody(), nullptr);

  load->transform().SetParent(&carrier->transform());
  StepFixed(2);
  // The body is found by walking up the new parents. The holder further down has no body, so under
  // it the link must become null again, not keep the old carrier.
  EXPECT_EQ(load->AttachedRigidbody(), carrier);

  Engine::GameObject* holder = Make("Holder");
  load->transform().SetParent(&holder->transform());
  StepFixed(2);
  EXPECT_EQ(load->AttachedRigidbody(), nullptr);
}

}  // namespace

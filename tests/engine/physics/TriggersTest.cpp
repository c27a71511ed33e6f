#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "PhysicsFixture.h"
#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;
using Testing::ContactRecorder;
using Testing::PhysicsFixture;

namespace {

class TriggersTest : public PhysicsFixture {
 protected:
  // A trigger sphere and a solid box, each with a recorder; the sphere starts 3 m to the left.
  void MakePair() {
    zone = MakeSphere("Zone", {-3, 0, 0});
    zone->SetIsTrigger(true);
    zone->gameObject().AddComponent<ContactRecorder>(log);
    box = MakeBox("Box", {0, 0, 0});
    box->gameObject().AddComponent<ContactRecorder>(log);
  }
  void MoveZone(Vector3 position) { zone->transform().SetPosition(position); }
  void ClearLog() { log.clear(); }

  SphereCollider* zone = nullptr;
  BoxCollider* box = nullptr;
};

TEST_F(TriggersTest, EnterStayAndExitReachBothObjects) {
  MakePair();
  StepFixed();
  EXPECT_EQ(Count("Zone enter Box"), 0u);

  MoveZone({0.8f, 0, 0});
  StepFixed();
  EXPECT_EQ(Count("Zone enter Box"), 1u);
  EXPECT_EQ(Count("Box enter Zone"), 1u);
  EXPECT_EQ(Count("Zone stay Box"), 0u);

  ClearLog();
  StepFixed(5);
  EXPECT_EQ(Count("Zone stay Box"), 5u);  // once per fixed step
  EXPECT_EQ(Count("Box stay Zone"), 5u);
  EXPECT_EQ(Count("Zone enter Box"), 0u);

  MoveZone({3, 0, 0});
  StepFixed();
  EXPECT_EQ(Count("Zone exit Box"), 1u);
  EXPECT_EQ(Count("Box exit Zone"), 1u);
  ClearLog();
  StepFixed(3);
  EXPECT_EQ(Count("Zone stay Box") + Count("Zone exit Box"), 0u);
}

TEST_F(TriggersTest, OverlappingBoundingBoxesAloneAreNoContact) {
  MakePair();
  // Off the box's edge: the boxes around both overlap, the shapes are 0.14 apart.
  MoveZone({0.95f, 0.95f, 0});
  StepFixed(2);
  EXPECT_EQ(Count("Zone enter Box"), 0u);
  MoveZone({0.8f, 0.8f, 0});
  StepFixed();
  EXPECT_EQ(Count("Zone enter Box"), 1u);
}

TEST_F(TriggersTest, KinematicBodiesMovedByTheirTransformsTouch) {
  MakePair();
  for (Collider* collider : std::initializer_list<Collider*>{zone, box}) {
    auto* body = collider->gameObject().AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
  }
  StepFixed();
  for (int step = 0; step < 40 && Count("Zone enter Box") == 0; ++step) {
    zone->transform().Translate({0.1f, 0, 0});
    StepFixed();
  }
  EXPECT_EQ(Count("Zone enter Box"), 1u);
  EXPECT_EQ(Count("Box enter Zone"), 1u);
  EXPECT_NEAR(zone->transform().Position().x, -0.9f, 0.11f);  // kinematic bodies do not fall
}

TEST_F(TriggersTest, TriggerOnAChildOfARigidBodyReachesTheBodyObjectToo) {
  GameObject* warrior = Make("Warrior");
  warrior->AddComponent<Rigidbody>()->SetIsKinematic(true);
  warrior->AddComponent<ContactRecorder>(log);
  GameObject* sword = Make("Sword", &warrior->transform());
  sword->transform().SetLocalPosition({0, 0, 1});
  auto* blade = sword->AddComponent<BoxCollider>();
  blade->SetIsTrigger(true);
  sword->AddComponent<ContactRecorder>(log);
  GameObject* enemy = Make("Enemy");
  enemy->transform().SetPosition({0, 0, 5});
  enemy->AddComponent<BoxCollider>();
  EXPECT_EQ(blade->AttachedRigidbody(), warrior->GetComponent<Rigidbody>());

  warrior->transform().SetPosition({0, 0, 3.5f});
  StepFixed();
  EXPECT_EQ(Count("Sword enter Enemy"), 1u);
  EXPECT_EQ(Count("Warrior enter Enemy"), 1u);
}

TEST_F(TriggersTest, CollidersOfOneBodyDoNotTouchEachOther) {
  GameObject* warrior = Make("Warrior");
  warrior->AddComponent<Rigidbody>()->SetIsKinematic(true);
  warrior->AddComponent<BoxCollider>();
  warrior->AddComponent<ContactRecorder>(log);
  GameObject* sword = Make("Sword", &warrior->transform());
  sword->AddComponent<SphereCollider>()->SetIsTrigger(true);
  StepFixed(2);
  EXPECT_EQ(Count("Warrior enter Sword"), 0u);
}

TEST_F(TriggersTest, ContactsArriveBeforeTheTicksOfTheSameFrame) {
  MakePair();
  StepFixed();
  MoveZone({0.5f, 0, 0});
  ClearLog();
  StepFixed();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.front(), "Zone enter Box");
  EXPECT_NE(std::find(log.begin(), log.end(), "Zone update"), log.end());
  EXPECT_LT(std::find(log.begin(), log.end(), "Zone enter Box"), std::find(log.begin(), log.end(), "Zone update"));
}

TEST_F(TriggersTest, DestroyingOneSideSendsTheSurvivorAnExit) {
  MakePair();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  ClearLog();
  runtime->Destroy(&box->gameObject());
  Step();
  EXPECT_EQ(Count("Zone exit Box"), 1u);
  EXPECT_EQ(World().Contacts().Count(), 0u);
  ClearLog();
  StepFixed(2);
  EXPECT_EQ(Count("Zone stay Box"), 0u);
}

// The zone meets the later box first: the exits still follow the order of the
// touching list (the colliders' order of making), not the order of meeting.
TEST_F(TriggersTest, ALeavingColliderEndsItsContactsInTheirTouchingOrder) {
  zone = MakeSphere("Zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  BoxCollider* near = MakeBox("Near", {-10, 0, 0});
  near->gameObject().AddComponent<ContactRecorder>(log);
  BoxCollider* far = MakeBox("Far", {0.8f, 0, 0});
  far->gameObject().AddComponent<ContactRecorder>(log);
  StepFixed();
  near->transform().SetPosition({-0.8f, 0, 0});
  StepFixed();
  ClearLog();
  runtime->Destroy(&zone->gameObject());
  Step();
  const std::vector<std::string> expected{"Near exit Zone", "Far exit Zone"};
  std::vector<std::string> exits;
  std::copy_if(log.begin(), log.end(), std::back_inserter(exits), [](const std::string& line) {
    return line.find(" exit ") != std::string::npos;
  });
  EXPECT_EQ(exits, expected);
  EXPECT_EQ(World().Contacts().Count(), 0u);
}

TEST_F(TriggersTest, DeactivatingOrDisablingEndsContacts) {
  MakePair();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  ClearLog();
  zone->gameObject().SetActive(false);
  EXPECT_EQ(Count("Box exit Zone"), 1u);
  EXPECT_EQ(Count("Zone exit Box"), 0u);  // the one that left hears nothing
  zone->gameObject().SetActive(true);
  StepFixed();
  EXPECT_EQ(Count("Box enter Zone"), 1u);
  ClearLog();
  box->SetEnabled(false);
  EXPECT_EQ(Count("Zone exit Box"), 1u);
}

// Deactivates the other object from inside its own enter message.
class Deactivator : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(TriggersTest, HandlersMayDeactivateTheOtherSideMidDispatch) {
  MakePair();
  zone->gameObject().AddComponent<Deactivator>();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  EXPECT_FALSE(box->IsInPhysicsWorld());
  EXPECT_EQ(Count("Box enter Zone"), 0u);  // it left before its turn came
  EXPECT_EQ(World().Contacts().Count(), 0u);
  StepFixed(2);
  EXPECT_EQ(Count("Zone stay Box"), 0u);
}

class Thrower : public Component {
 public:
  void OnTriggerEnter(Collider&) override { throw ArgumentException("boom"); }
};

TEST_F(TriggersTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  LogCapture capture;
  MakePair();
  zone->gameObject().AddComponent<Thrower>();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(Count("Zone enter Box"), 1u);
  EXPECT_EQ(Count("Box enter Zone"), 1u);
}

TEST_F(TriggersTest, LoadingASceneEndsItsContactsSilently) {
  runtime->Scenes().Register("Arena", [this] { MakePair(); });
  runtime->Scenes().Register("Next", [] {});
  runtime->Scenes().LoadScene("Arena");
  Step();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  ASSERT_EQ(Count("Zone enter Box"), 1u);
  ClearLog();
  runtime->Scenes().LoadScene("Next");
  Step();
  EXPECT_EQ(Count("Zone exit Box") + Count("Box exit Zone"), 0u);
  EXPECT_EQ(World().Contacts().Count(), 0u);
}

}  // namespace

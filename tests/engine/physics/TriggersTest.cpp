/*
 * Moves trigger colliders in and out of contact and reads what their objects hear from the shared
 * log. A change to a transform is sent through a fixed step, in which the world compares touching
 * pairs and sends enter, stay or exit to both sides and to the object of a carrying rigid body;
 * switching a collider or object off sends the exit at once. Clearing the log between phases keeps
 * earlier messages out of the counts. The last part runs a table of changes around a trigger that
 * stands still.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    // The recorder keeps a reference to the fixture's log, so both sides write into one list and
    // their order can be compared.
    zone->gameObject().AddComponent<ContactRecorder>(log);
    box = MakeBox("Box", {0, 0, 0});
    box->gameObject().AddComponent<ContactRecorder>(log);
  }
  void MoveZone(Vector3 position) { zone->transform().SetPosition(position); }
  void ClearLog() { log.clear(); }

  // Owned by the engine and null until MakePair runs. After their object is destroyed or their
  // scene unloaded they must not be used any more.
  SphereCollider* zone = nullptr;
  BoxCollider* box = nullptr;
};

TEST_F(TriggersTest, EnterStayAndExitReachBothObjects) {
  MakePair();
  StepFixed();
  EXPECT_EQ(Count("Zone enter Box"), 0u);

  // The sphere now reaches from x = 0.3 to 1.3 and overlaps the box, which ends at 0.5.
  MoveZone({0.8f, 0, 0});
  StepFixed();
  EXPECT_EQ(Count("Zone enter Box"), 1u);
  EXPECT_EQ(Count("Box enter Zone"), 1u);
  // The step that brings the enter brings no stay; that begins with the next one.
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
  // The exit is sent once, and nothing follows it.
  EXPECT_EQ(Count("Zone stay Box") + Count("Zone exit Box"), 0u);
}

TEST_F(TriggersTest, OverlappingBoundingBoxesAloneAreNoContact) {
  MakePair();
  // Off the box's edge: the boxes around both overlap, the shapes are 0.14 apart.
  MoveZone({0.95f, 0.95f, 0});
  StepFixed(2);
  EXPECT_EQ(Count("Zone enter Box"), 0u);
  // The box's edge is now 0.3 away on both axes, about 0.42 in a straight line, which is less than
  // the radius of 0.5.
  MoveZone({0.8f, 0.8f, 0});
  StepFixed();
  EXPECT_EQ(Count("Zone enter Box"), 1u);
}

// Side by side along x: the sphere's surface `gap` from the box's face.
TEST_F(TriggersTest, ShapesTouchOnlyWhereTheirSurfacesMeet) {
  MakePair();
  const struct {
    float gap;
    bool touching;
  } cases[] = {{0.5f, false}, {0.02f, false}, {0.005f, false}, {-0.001f, true}, {-0.3f, true}};
  for (const auto& c : cases) {
    // Parts the two first, so every case starts without a contact and a touch shows up as a fresh
    // enter.
    MoveZone({3, 0, 0});
    StepFixed();
    ClearLog();
    // The centres are 1.0 apart when the surfaces meet: 0.5 for the radius and 0.5 for the half
    // box. A gap of 0.005 must not count as touching, an overlap of 0.001 must.
    MoveZone({1.0f + c.gap, 0, 0});
    StepFixed();
    EXPECT_EQ(Count("Zone enter Box"), c.touching ? 1u : 0u) << "gap " << c.gap;
  }
}

// Unit cubes side by side, one turned or both, the trigger at the origin:
// every axis that can part them is met (the trigger's own faces, the
// partner's, edges crossing). `reach` is between the centres when their
// sharp outlines meet; an edge is rounded by the shape's margin, so where an
// edge leads the cubes touch only once they overlap by a little.
TEST_F(TriggersTest, TurnedBoxesTouchOnlyWhereTheirSurfacesMeet) {
  const float edge = std::sqrt(0.5f);  // how far a cube turned 45 degrees reaches with an edge
  // Cubes turned 45 degrees about z have faces looking this way, so moving along it sets face
  // against face, 0.5 + 0.5 apart.
  const Vector3 diagonal = Vector3(1, 1, 0).Normalized();
  const struct {
    const char* name;
    Vector3 triggerTurn, partnerTurn, direction;
    // The second value is the least overlap that has to count as a touch: 0.001 between faces,
    // 0.05 where a rounded edge leads. The reach is about 1.21 for an edge against a face and 1.41
    // for two edges.
    float reach, overlapToTouch;
  } arrangements[] = {{"faces, both turned", {0, 0, 45}, {0, 0, 45}, diagonal, 1.0f, 0.001f},
                      {"edge to face", {0, 0, 45}, {0, 0, 0}, Vector3::Right(), edge + 0.5f, 0.05f},
                      {"face to edge", {0, 0, 0}, {0, 45, 0}, Vector3::Right(), 0.5f + edge, 0.05f},
                      {"edge across edge", {0, 0, 45}, {0, 45, 0}, Vector3::Right(), 2 * edge, 0.05f}};
  // Hides the fixture's member of the same name, which is a sphere and stays null in this test.
  BoxCollider* zone = MakeBox("Zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  zone->gameObject().AddComponent<ContactRecorder>(log);
  BoxCollider* partner = MakeBox("Partner", {5, 0, 0});
  for (const auto& arrangement : arrangements) {
    zone->transform().SetRotation(Quaternion::Euler(arrangement.triggerTurn));
    partner->transform().SetRotation(Quaternion::Euler(arrangement.partnerTurn));
    const struct {
      float gap;
      // Built inside the loop because one gap depends on the arrangement.
      bool touching;
    } gaps[] = {{0.5f, false}, {0.02f, false}, {0.005f, false}, {-arrangement.overlapToTouch, true}, {-0.3f, true}};
    for (const auto& c : gaps) {
      // Back out of reach before each case, so the contact ends and the next touch is reported as
      // an enter.
      partner->transform().SetPosition({5, 0, 0});
      StepFixed();
      ClearLog();
      // For an edge against a face with a gap of 0.02 this puts the centres about 1.227 apart.
      partner->transform().SetPosition(arrangement.direction * (arrangement.reach + c.gap));
      StepFixed();
      EXPECT_EQ(Count("Zone enter Partner"), c.touching ? 1u : 0u) << arrangement.name << ", gap " << c.gap;
    }
  }
}

TEST_F(TriggersTest, KinematicBodiesMovedByTheirTransformsTouch) {
  MakePair();
  for (Collider* collider : std::initializer_list<Collider*>{zone, box}) {
    auto* body = collider->gameObject().AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
  }
  StepFixed();
  // Stops at the first enter. The limit of 40 moves, from x = -3 to 1, ends the loop even if no
  // contact is ever reported.
  for (int step = 0; step < 40 && Count("Zone enter Box") == 0; ++step) {
    zone->transform().Translate({0.1f, 0, 0});
    StepFixed();
  }
  EXPECT_EQ(Count("Zone enter Box"), 1u);
  EXPECT_EQ(Count("Box enter Zone"), 1u);
  // The surfaces meet at x = -1, after 20 moves, and overlap clearly after 21, at -0.9. The
  // tolerance takes in a step on either side.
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
  // The blade belongs to the body on the object above it, which is why that object hears its
  // contacts.
  EXPECT_EQ(blade->AttachedRigidbody(), warrior->GetComponent<Rigidbody>());

  // Puts the blade at z = 4.5, reaching to 5, into the enemy, which begins at 4.5. The warrior has
  // no collider of its own, so its message can only come through the body.
  warrior->transform().SetPosition({0, 0, 3.5f});
  StepFixed();
  EXPECT_EQ(Count("Sword enter Enemy"), 1u);
  EXPECT_EQ(Count("Warrior enter Enemy"), 1u);
}

// The contact goes on all along; the object above hears it only while the rigid body on it carries the sword.
TEST_F(TriggersTest, TheBodyObjectHearsAContactOnlyWhileItsBodyCarriesTheCollider) {
  GameObject* holder = Make("Holder");
  holder->AddComponent<ContactRecorder>(log);
  GameObject* sword = Make("Sword", &holder->transform());
  sword->AddComponent<SphereCollider>()->SetIsTrigger(true);
  MakeBox("Box", {0.8f, 0, 0});
  StepFixed();
  // Being the parent is not enough: without a rigid body the holder hears nothing.
  EXPECT_EQ(Count("Holder enter Box"), 0u);
  auto* body = holder->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  for (const bool carried : {true, false, true}) {
    ClearLog();
    body->SetEnabled(carried);
    StepFixed();
    // The holder gets a stay even when its body is switched back on, not an enter, because the
    // contact between sword and box never ended.
    EXPECT_EQ(Count("Holder stay Box"), carried ? 1u : 0u) << (carried ? "carried" : "not carried");
  }
}

TEST_F(TriggersTest, CollidersOfOneBodyDoNotTouchEachOther) {
  GameObject* warrior = Make("Warrior");
  warrior->AddComponent<Rigidbody>()->SetIsKinematic(true);
  warrior->AddComponent<BoxCollider>();
  warrior->AddComponent<ContactRecorder>(log);
  GameObject* sword = Make("Sword", &warrior->transform());
  sword->AddComponent<SphereCollider>()->SetIsTrigger(true);
  StepFixed(2);
  // Both colliders sit at the same spot and overlap fully, so only their shared body keeps this at
  // zero.
  EXPECT_EQ(Count("Warrior enter Sword"), 0u);
}

TEST_F(TriggersTest, ContactsArriveBeforeTheTicksOfTheSameFrame) {
  MakePair();
  StepFixed();
  MoveZone({0.5f, 0, 0});
  ClearLog();
  StepFixed();
  ASSERT_GE(log.size(), 2u);
  // Physics messages come ahead of the ticks in a frame, so the enter is the very first line after
  // the log was cleared.
  EXPECT_EQ(log.front(), "Zone enter Box");
  // Makes sure the tick is there at all; a missing one would be found at end() and let the order
  // check below pass.
  EXPECT_NE(std::find(log.begin(), log.end(), "Zone update"), log.end());
  EXPECT_LT(std::find(log.begin(), log.end(), "Zone enter Box"), std::find(log.begin(), log.end(), "Zone update"));
}

TEST_F(TriggersTest, DestroyingOneSideSendsTheSurvivorAnExit) {
  MakePair();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  ClearLog();
  runtime->Destroy(&box->gameObject());
  // A plain frame is enough: the exit goes out as the object leaves the world, and its name can
  // still be read in the handler.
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
  // Made before the far box but placed out of reach, so the zone touches the far box a step
  // earlier.
  BoxCollider* near = MakeBox("Near", {-10, 0, 0});
  near->gameObject().AddComponent<ContactRecorder>(log);
  BoxCollider* far = MakeBox("Far", {0.8f, 0, 0});
  far->gameObject().AddComponent<ContactRecorder>(log);
  StepFixed();
  // The near box joins second, so the order of meeting is now the reverse of the order of making.
  near->transform().SetPosition({-0.8f, 0, 0});
  StepFixed();
  ClearLog();
  runtime->Destroy(&zone->gameObject());
  Step();
  const std::vector<std::string> expected{"Near exit Zone", "Far exit Zone"};
  std::vector<std::string> exits;
  // The log also holds the boxes' ticks, which are not part of the order checked here.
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
  // No step has run since the object was switched off: the exit is sent from within SetActive, and
  // for SetEnabled below it is the same.
  EXPECT_EQ(Count("Box exit Zone"), 1u);
  EXPECT_EQ(Count("Zone exit Box"), 0u);  // the one that left hears nothing
  zone->gameObject().SetActive(true);
  StepFixed();
  // The contact had truly ended, so coming back inside the box counts as a new enter, not a stay.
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
  // Sits on the zone, whose side is told first, so the box is gone before its own enter would be
  // sent.
  zone->gameObject().AddComponent<Deactivator>();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  EXPECT_FALSE(box->IsInPhysicsWorld());
  EXPECT_EQ(Count("Box enter Zone"), 0u);  // it left before its turn came
  // The pair is dropped during the dispatch itself and leaves no contact behind to send stays
  // later.
  EXPECT_EQ(World().Contacts().Count(), 0u);
  StepFixed(2);
  EXPECT_EQ(Count("Zone stay Box"), 0u);
}

class Thrower : public Component {
 public:
  void OnTriggerEnter(Collider&) override { throw ArgumentException("boom"); }
};

TEST_F(TriggersTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  // Created before anything can throw, so the logged failure is caught in it.
  LogCapture capture;
  MakePair();
  zone->gameObject().AddComponent<Thrower>();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(Count("Zone enter Box"), 1u);
  // The zone's own recorder was added before the thrower and has already run. The box hears its
  // message afterwards, so this line shows that the dispatch goes on past the exception.
  EXPECT_EQ(Count("Box enter Zone"), 1u);
}

TEST_F(TriggersTest, LoadingASceneEndsItsContactsSilently) {
  runtime->Scenes().Register("Arena", [this] { MakePair(); });
  runtime->Scenes().Register("Next", [] {});
  runtime->Scenes().LoadScene("Arena");
  // The scene is built during this frame. Only then has MakePair set `zone` and `box`, which
  // MoveZone needs.
  Step();
  MoveZone({0.5f, 0, 0});
  StepFixed();
  ASSERT_EQ(Count("Zone enter Box"), 1u);
  ClearLog();
  runtime->Scenes().LoadScene("Next");
  Step();
  // Both sides go with the scene, so there is no survivor to tell. The pointers are stale by now,
  // hence only the log and the world are looked at.
  EXPECT_EQ(Count("Zone exit Box") + Count("Box exit Zone"), 0u);
  EXPECT_EQ(World().Contacts().Count(), 0u);
}

// Handlers of one message each; the stay one is reached through a class that adds none.
class EnterOnlyRecorder : public Component {
 public:
  explicit EnterOnlyRecorder(std::vector<std::string>& log) : _log(log) {}
  // Writes a fixed "Zone" instead of its object's name, so the line looks the same whichever
  // object carries the recorder.
  void OnTriggerEnter(Collider& other) override { _log.push_back("Zone enter only " + other.gameObject().Name()); }

 private:
  std::vector<std::string>& _log;
};

class StayOnlyRecorder : public Component {
 public:
  explicit StayOnlyRecorder(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerStay(Collider& other) override { _log.push_back("Zone stay only " + other.gameObject().Name()); }

 private:
  std::vector<std::string>& _log;
};

// Has no handler of its own, so its stay is found only if base classes are looked at as well.
class InheritedStayRecorder : public StayOnlyRecorder {
 public:
  using StayOnlyRecorder::StayOnlyRecorder;
};

class Unconcerned : public Component {};

// Needs no engine and no object: the handlers are read from the class itself. The message values
// are single bits, so a class that overrides several gives their combination, and one that
// overrides none gives 0.
TEST(TriggerHandlersTest, AClassHandlesTheMessagesItOrABaseOverrides) {
  constexpr auto enter = static_cast<std::uint8_t>(TriggerMessage::Enter);
  constexpr auto stay = static_cast<std::uint8_t>(TriggerMessage::Stay);
  constexpr auto exit = static_cast<std::uint8_t>(TriggerMessage::Exit);
  struct Case {
    const char* name;
    std::uint8_t handlers;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"none", Component::TriggerHandlersOf<Unconcerned>(), 0},
      {"enter", Component::TriggerHandlersOf<EnterOnlyRecorder>(), enter},
      {"inherited stay", Component::TriggerHandlersOf<InheritedStayRecorder>(), stay},
      {"all", Component::TriggerHandlersOf<ContactRecorder>(), static_cast<std::uint8_t>(enter | stay | exit)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.handlers, c.expected) << c.name;
}

TEST_F(TriggersTest, EachMessageReachesItsHandlersInTheirOrderOnTheObject) {
  MakePair();
  GameObject& zoneObject = zone->gameObject();
  zoneObject.AddComponent<Unconcerned>();
  zoneObject.AddComponent<InheritedStayRecorder>(log)->SetEnabled(false);  // disabled ones hear contacts too
  zoneObject.AddComponent<EnterOnlyRecorder>(log);
  struct Move {
    Vector3 zoneAt;
    std::vector<std::string> zoneHears;
  };
  // The first move starts the contact, the second shifts the zone a little while it still touches,
  // the third takes it out. Messages that only one recorder handles appear after the general
  // recorder's line, since that one was added first.
  const Move moves[] = {
      {{0.8f, 0, 0}, {"Zone enter Box", "Zone enter only Box"}},
      {{0.7f, 0, 0}, {"Zone stay Box", "Zone stay only Box"}},
      {{3, 0, 0}, {"Zone exit Box"}},
  };
  for (const Move& move : moves) {
    ClearLog();
    MoveZone(move.zoneAt);
    StepFixed();
    std::vector<std::string> heard;
    std::copy_if(log.begin(), log.end(), std::back_inserter(heard), [](const std::string& line) {
      // Leaves out the box's lines and the zone's own tick, so only its contact messages are
      // compared, in order.
      return line.starts_with("Zone ") && line != "Zone update";
    });
    EXPECT_EQ(heard, move.zoneHears) << "zone at x " << move.zoneAt.x;
  }
}

// An object that had no handler when its contact began still hears the
// contact's next message once one is added, on its own object or its body's.
TEST_F(TriggersTest, AHandlerAddedDuringAContactHearsItsNextMessage) {
  GameObject* warrior = Make("Warrior");
  warrior->AddComponent<Rigidbody>()->SetIsKinematic(true);
  // Named to fit the text that the stay recorder writes.
  GameObject* sword = Make("Zone", &warrior->transform());
  sword->AddComponent<SphereCollider>()->SetIsTrigger(true);
  MakeBox("Box", {0.8f, 0, 0});
  for (GameObject* hearer : {sword, warrior}) {
    // Lets the contact run before the handler is added, so the handler never hears its beginning.
    StepFixed();
    ClearLog();
    hearer->AddComponent<StayOnlyRecorder>(log);
    StepFixed();
    // The sword keeps its recorder in the second round. One step then gives two equal lines, one
    // from the sword and one from the warrior whose body carries it.
    EXPECT_EQ(Count("Zone stay only Box"), hearer == sword ? 1u : 2u) << hearer->Name();
  }
}

// A trigger that stands still while what it might touch changes: a box made
// before it (so that, as a trigger, the box is the one that reports the pair),
// among still neighbours that touch it too.
struct StillTriggerCase {
  // Also becomes the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  Vector3 boxAt;  // the trigger is a sphere of radius 0.5 at the origin
  bool boxIsTrigger;
  // True makes the box wait switched off at its place, so that switching it on is the change.
  bool boxStartsOff;
  // A plain function pointer, so the cases can use lambdas without captures. It gets the box
  // alone, because the trigger must not be moved.
  void (*change)(BoxCollider& box);
  const char* zoneHears;  // in the step after the change
};

class StillTriggerTest : public PhysicsFixture, public ::testing::WithParamInterface<StillTriggerCase> {};

TEST_P(StillTriggerTest, HearsEveryChangeOfWhatItTouches) {
  const StillTriggerCase& c = GetParam();
  // Must come before the zone, as the order of making decides which of two triggers reports the
  // pair.
  BoxCollider* box = MakeBox("Box", c.boxAt);
  box->SetIsTrigger(c.boxIsTrigger);
  box->SetEnabled(!c.boxStartsOff);
  SphereCollider* zone = MakeSphere("Zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  zone->gameObject().AddComponent<ContactRecorder>(log);
  // The inner faces are at y = 0.45 above and below, so both dip 0.05 into the sphere. They give
  // the still trigger contacts that go on whatever happens to the box.
  for (const float y : {-0.7f, 0.7f}) MakeBox("Neighbour", {0, y, 0}, {0.5f, 0.5f, 0.5f});
  // Enters are over and the trigger has stood still by the time the log is cleared; what follows
  // is the change's doing alone.
  StepFixed(3);
  log.clear();
  c.change(*box);
  StepFixed();
  std::vector<std::string> heard;
  // Drops the neighbours' stays and the tick, and keeps what the zone hears about the box.
  std::copy_if(log.begin(), log.end(), std::back_inserter(heard),
               [](const std::string& line) { return line.starts_with("Zone ") && line.ends_with(" Box"); });
  // Exactly one line is allowed, so a stay next to an exit, or a message sent twice, fails as
  // well.
  EXPECT_EQ(heard, std::vector<std::string>{c.zoneHears});
}

void MoveTo(BoxCollider& box, Vector3 position) { box.transform().SetPosition(position); }

// The box at x = 0.8 overlaps the sphere by 0.2. At 1.005 its face is 0.005 away, which is already
// apart; shrunk to 0.2 its face is at 0.7, also out of reach. A box that turns solid keeps its
// contact, since the zone is still a trigger, and so gives a stay with no exit or enter between.
const StillTriggerCase stillTriggerCases[] = {
    {"NothingChanges", {0.8f, 0, 0}, false, false, [](BoxCollider&) {}, "Zone stay Box"},
    {"APartnerMovesIn", {3, 0, 0}, false, false, [](BoxCollider& box) { MoveTo(box, {0.8f, 0, 0}); },
     "Zone enter Box"},
    {"ATouchingPartnerMovesFarAway", {0.8f, 0, 0}, false, false, [](BoxCollider& box) { MoveTo(box, {10, 0, 0}); },
     "Zone exit Box"},
    {"ATouchingPartnerMovesJustApart", {0.8f, 0, 0}, false, false,
     [](BoxCollider& box) { MoveTo(box, {1.005f, 0, 0}); }, "Zone exit Box"},
    {"ATouchingPartnerShrinksAway", {0.8f, 0, 0}, false, false,
     [](BoxCollider& box) { box.SetSize({0.2f, 0.2f, 0.2f}); }, "Zone exit Box"},
    {"APartnerIsSwitchedOnInside", {0.8f, 0, 0}, false, true, [](BoxCollider& box) { box.SetEnabled(true); },
     "Zone enter Box"},
    {"ATouchingPartnerIsSwitchedOff", {0.8f, 0, 0}, false, false, [](BoxCollider& box) { box.SetEnabled(false); },
     "Zone exit Box"},
    {"ATouchingTriggerTurnsSolid", {0.8f, 0, 0}, true, false, [](BoxCollider& box) { box.SetIsTrigger(false); },
     "Zone stay Box"},
};

// Names each test after its case, so a failure shows the change that caused it and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Changes, StillTriggerTest, ::testing::ValuesIn(stillTriggerCases),
                         [](const ::testing::TestParamInfo<StillTriggerCase>& test) { return test.param.name; });

}  // namespace

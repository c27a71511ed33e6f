/*
 * Places colliders at known spots in a headless world and asks the static Physics queries about
 * them: rays, sphere sweeps and overlaps. Most expected numbers follow from unit boxes, which
 * reach 0.5 from their centre, and spheres of radius 0.5. New colliders, and changes of layer,
 * trigger flag or enabled state, are queried without a step in between, whereas a moved transform
 * is followed by a step before the next query. Later tests cover parents, scene loads and objects
 * that leave the world.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace Engine;
using Testing::PhysicsFixture;

namespace {

class QueriesTest : public PhysicsFixture {};

const Ray DownFromAbove({0, 10, 0}, {0, -1, 0});

TEST_F(QueriesTest, RayReportsTheNearestHitWithPointNormalAndDistance) {
  MakeBox("Low", {0, 0, 0});
  // Made after the low box, so the nearest hit can't simply be the first collider in the world.
  BoxCollider* high = MakeBox("High", {0, 3, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit));
  EXPECT_EQ(hit.collider, high);
  // The top of a unit box centred at y = 3 is at 3.5, which is 6.5 below the ray's start.
  EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

TEST_F(QueriesTest, RayStopsAtItsLength) {
  MakeBox("Box", {0, 0, 0});
  RaycastHit hit;
  // The box's top lies 9.5 away: a ray of 9.0 ends above it, one of 9.6 reaches it.
  EXPECT_FALSE(Physics::Raycast(DownFromAbove, hit, 9.0f));
  EXPECT_TRUE(Physics::Raycast(DownFromAbove, hit, 9.6f));
  // The same start looking up: a collider behind the ray is no hit, however long the ray.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {0, 1, 0}), hit));
}

TEST_F(QueriesTest, LayerMasksChooseWhatTheRaySees) {
  Layers::SetName(8, "QueriesCell");
  BoxCollider* cell = MakeBox("Cell", {0, 0, 0});
  cell->gameObject().SetLayer(8);
  BoxCollider* roof = MakeBox("Roof", {0, 3, 0});
  RaycastHit hit;
  // The roof is nearer but sits on the default layer, so a mask of the cell's layer alone lets the
  // ray through it.
  ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit, Physics::Infinity, LayerMask::GetMask({"QueriesCell"})));
  EXPECT_EQ(hit.collider, cell);
  ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit, Physics::Infinity, LayerMask::GetMask({"Default"})));
  EXPECT_EQ(hit.collider, roof);
  EXPECT_FALSE(Physics::Raycast(DownFromAbove, hit, Physics::Infinity, LayerMask::GetMask({"Water"})));
}

TEST_F(QueriesTest, IgnoreRaycastLayerIsSkippedUnlessAskedFor) {
  BoxCollider* floor = MakeBox("Floor", {0, 0, 0});
  BoxCollider* hidden = MakeBox("Hidden", {0, 3, 0});
  hidden->gameObject().SetLayer(Layers::IgnoreRaycast);
  RaycastHit hit;
  // With no mask given, the default one applies, and it leaves out the layer of the nearer box.
  ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit));
  EXPECT_EQ(hit.collider, floor);
  ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit, Physics::Infinity, Physics::AllLayers));
  EXPECT_EQ(hit.collider, hidden);
  // The sphere sweep falls back on the same default mask as the ray.
  ASSERT_TRUE(Physics::SphereCast({0, 10, 0}, 0.2f, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, floor);
}

TEST_F(QueriesTest, TriggersAreHitUnlessTheQueryOrTheGlobalSwitchSaysOtherwise) {
  BoxCollider* floor = MakeBox("Floor", {0, 0, 0});
  BoxCollider* zone = MakeBox("Zone", {0, 3, 0});
  zone->SetIsTrigger(true);
  const int mask = Physics::DefaultRaycastLayers;
  struct Case {
    QueryTriggerInteraction triggers;
    bool hitTriggersGlobally;
    Collider* expected;
  };
  // UseGlobal follows the switch, so it appears with both settings. Collide and Ignore are paired
  // with the opposite setting, to show that the query's own choice wins.
  const Case cases[] = {
      {QueryTriggerInteraction::UseGlobal, true, zone},   {QueryTriggerInteraction::UseGlobal, false, floor},
      {QueryTriggerInteraction::Collide, false, zone},    {QueryTriggerInteraction::Ignore, true, floor},
  };
  for (const Case& c : cases) {
    // This is a global switch, not a setting of one query; the loop ends with it on.
    Physics::SetQueriesHitTriggers(c.hitTriggersGlobally);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit, Physics::Infinity, mask, c.triggers));
    EXPECT_EQ(hit.collider, c.expected) << static_cast<int>(c.triggers) << " " << c.hitTriggersGlobally;
    // The probe sits at the zone's centre, and its lowest point, 2.9, is far above the floor's top
    // at 0.5. It can find the zone or nothing, so the count says whether triggers were included.
    EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 0.1f, mask, c.triggers).size(), c.expected == zone ? 1u : 0u);
  }
}

TEST_F(QueriesTest, RaycastAllListsEveryColliderNearestFirst) {
  BoxCollider* low = MakeBox("Low", {0, 0, 0});
  BoxCollider* high = MakeBox("High", {0, 3, 0});
  // Made last but second on the ray's way, so sorting by order of making would put it in the wrong
  // place. The distances are 6.5, 8 and 9.5 from top to bottom.
  BoxCollider* middle = MakeBox("Middle", {0, 1.5f, 0});
  MakeBox("Aside", {5, 0, 0});
  const auto hits = Physics::RaycastAll(DownFromAbove);
  // The box aside begins at x = 4.5 and the ray runs down x = 0, so three of the four are hit.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, high);
  EXPECT_EQ(hits[1].collider, middle);
  EXPECT_EQ(hits[2].collider, low);
  EXPECT_NEAR(hits[2].distance, 9.5f, 1e-3f);
}

TEST_F(QueriesTest, OverlapSphereNeedsRealContactNotJustTheBoundingBox) {
  // The sphere reaches into the box's bounding box at its corner, not into the box.
  MakeBox("Box", {0, 0, 0});
  const Vector3 nearCorner{0.9f, 0.9f, 0.9f};
  // The box's corner is 0.4 away along each axis, or about 0.69 in a straight line. A radius of
  // 0.6 crosses the bounding boxes but falls short of the corner; 0.8 gets there.
  EXPECT_TRUE(Physics::OverlapSphere(nearCorner, 0.6f).empty());
  EXPECT_EQ(Physics::OverlapSphere(nearCorner, 0.8f).size(), 1u);
}

TEST_F(QueriesTest, OverlapSphereListsCollidersInTheOrderTheyCameAndHonoursTheMask) {
  Layers::SetName(9, "QueriesWarrior");
  SphereCollider* first = MakeSphere("First", {1, 0, 0});
  SphereCollider* second = MakeSphere("Second", {-1, 0, 0});
  CapsuleCollider* third = Make("Third")->AddComponent<CapsuleCollider>();
  third->gameObject().SetLayer(9);
  MakeSphere("Far", {10, 0, 0});
  // The capsule at the origin is closest to the centre, yet comes last because it was made last.
  // Callers can rely on the order of making, not on distance.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{first, second, third}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask({"QueriesWarrior"})),
            (std::vector<Collider*>{third}));
}

TEST_F(QueriesTest, SphereCastFindsTheFirstColliderOnItsWay) {
  BoxCollider* wall = MakeBox("Wall", {0, 0, 10});
  MakeBox("Behind", {0, 0, 20});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, wall);
  // The distance is how far the sphere's centre travels: the wall's face is at z = 9.5, and a
  // radius of 1 meets it after 8.5. The hit point lies on the face itself.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-2f);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-2f);
  // Half a unit short of the 8.5 the centre has to travel.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, hit, 8.0f));
  // A sphere wider than the gap still touches a box the ray would miss.
  MakeBox("Side", {1.8f, 0, 5});
  // The side box starts at x = 1.3, beyond the reach of a ray along x = 0 but within the radius of
  // 1.5. It also comes before the wall.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Side");
}

TEST_F(QueriesTest, SphereCastPassesOverWhatItTouchesAtItsStart) {
  SphereCollider* self = MakeSphere("Self", {0, 0, 0});
  BoxCollider* target = MakeBox("Target", {0, 0, 50});
  RaycastHit hit;
  // The sweep starts at the centre of a collider it fully covers. That one is left out of the
  // answer, so a caller can sweep from its own position without hitting itself.
  ASSERT_TRUE(Physics::SphereCast(self->transform().Position(), 2.0f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, target);
}

// Asked of one object, the sweep answers for it alone what the whole sweep
// says: whether it is the first thing met, and the very same hit.
TEST_F(QueriesTest, SphereCastMeetsAnObjectExactlyWhenTheWholeSweepMeetsItFirst) {
  // The first sphere lies right against the start of a sweep of radius 1 and overlaps the start at
  // 2 and 3, which brings in the rule that such colliders are passed over. The others lie ahead or
  // to the side, so direction and radius decide which is met first.
  std::vector<Collider*> colliders{MakeSphere("Inside", {0, 0, 1.5f}), MakeBox("Wall", {0, 0, 10}),
                                   MakeBox("Behind", {0, 0, 20}), MakeBox("Side", {2.5f, 0, 6}),
                                   MakeSphere("Aside", {-9, 0, 14})};
  // The slanted directions are not of unit length. Along x no box comes within reach, as their
  // nearest faces are at z = 5.5 and the largest radius is 3; the answer for a box must then be
  // no.
  for (Vector3 direction : {Vector3{0, 0, 1}, Vector3{0.3f, 0, 1}, Vector3{-0.6f, 0, 1}, Vector3{1, 0, 0}}) {
    for (float radius : {1.0f, 2.0f, 3.0f}) {
      RaycastHit first;
      const bool any = Physics::SphereCast({0, 0, 0}, radius, direction, first);
      for (Collider* collider : colliders) {
        SCOPED_TRACE(collider->gameObject().Name() + " at radius " + std::to_string(radius));
        RaycastHit hit;
        const bool meets = Physics::SphereCastMeets(collider->gameObject(), {0, 0, 0}, radius, direction, hit);
        // A no is right in two cases: the sweep met nothing, or it met another collider first.
        ASSERT_EQ(meets, any && first.collider == collider);
        // Without a meeting there is no hit to compare.
        if (!meets) continue;
        EXPECT_EQ(hit.collider, first.collider);
        EXPECT_EQ(hit.point, first.point);
        EXPECT_EQ(hit.normal, first.normal);
        // Compared without a tolerance: both queries must come to the same float, not merely a
        // close one.
        EXPECT_EQ(hit.distance, first.distance);
      }
    }
  }
}

// The same question asked again within a frame gets the answer of the world
// as it is then: whatever changed in between that a query sees is seen.
TEST_F(QueriesTest, SphereCastMeetsAskedAgainSeesEveryChangeInBetween) {
  // Being constexpr, it can be used in the lambdas below without a capture, and only lambdas that
  // capture nothing turn into plain function pointers.
  constexpr int HiddenLayer = 8;
  // The default layers minus the hidden one, so moving an object to layer 8 takes it out of the
  // sweep.
  constexpr int Mask = Physics::DefaultRaycastLayers & ~(1 << HiddenLayer);
  // The blocker stands in the way, or aside where the sphere passes it by.
  const struct {
    const char* name;
    // Offset along x from the lane. At 0 the blocker covers the target and the first answer is no;
    // at 5 its near face is 4.5 away, the sphere of radius 1 passes, and the first answer is yes.
    float blockerAside;
    void (*change)(Collider& blocker, Collider& target);
  } changes[] = {
      {"blocker moved to a hidden layer", 0, [](Collider& blocker, Collider&) { blocker.gameObject().SetLayer(HiddenLayer); }},
      {"target moved to a hidden layer", 5, [](Collider&, Collider& target) { target.gameObject().SetLayer(HiddenLayer); }},
      {"blocker made a trigger", 0, [](Collider& blocker, Collider&) { blocker.SetIsTrigger(true); }},
      {"target made a trigger", 5, [](Collider&, Collider& target) { target.SetIsTrigger(true); }},
      {"blocker switched off", 0, [](Collider& blocker, Collider&) { blocker.SetEnabled(false); }},
      {"target switched off", 5, [](Collider&, Collider& target) { target.SetEnabled(false); }},
      {"blocker's object deactivated", 0, [](Collider& blocker, Collider&) { blocker.gameObject().SetActive(false); }},
  };
  float lane = 0;
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    // Objects of earlier rounds stay in the world, so each change gets its own lane. The nearest
    // leftover, a blocker set 5 aside in the lane before, ends 4.5 short of the new lane's middle.
    lane += 10;
    BoxCollider* blocker = MakeBox("Blocker", {lane + change.blockerAside, 0, 5});
    BoxCollider* target = MakeBox("Target", {lane, 0, 10});
    // Asks the narrow question and the whole sweep with the same arguments, and checks that they
    // agree before handing back the answer. No step runs between two calls, so an answer kept from
    // the first call would show here if a change did not renew it.
    auto ask = [&] {
      RaycastHit hit;
      const bool meets = Physics::SphereCastMeets(target->gameObject(), {lane, 0, 0}, 1.0f, {0, 0, 1}, hit, 50.0f,
                                                  Mask, QueryTriggerInteraction::Ignore);
      RaycastHit first;
      const bool any =
          Physics::SphereCast({lane, 0, 0}, 1.0f, {0, 0, 1}, first, 50.0f, Mask, QueryTriggerInteraction::Ignore);
      EXPECT_EQ(meets, any && first.collider == target);
      return meets;
    };
    const bool before = ask();
    change.change(*blocker, *target);
    // Every change in the table turns the answer round: removing the blocker makes it yes,
    // removing the target makes it no.
    EXPECT_NE(ask(), before);
  }
}

TEST_F(QueriesTest, MeshColliderIsTheConvexHullOfItsPoints) {
  auto* pyramid = Make("Pyramid")->AddComponent<MeshCollider>();
  // Four base corners, the tip at y = 2, and one point inside the hull that must not alter the
  // shape.
  pyramid->SetPoints({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}, {0, 0.5f, 0}});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(DownFromAbove, hit));
  EXPECT_EQ(hit.collider, pyramid);
  EXPECT_NEAR(hit.point.y, 2.0f, 0.02f);
  // Over x = z = 0.9 the slope is only 0.2 high, so the ray needs 9.8 to reach it. Had the
  // collider been the bounding box, its top at y = 2 would be hit after 8 and this ray would not
  // miss.
  EXPECT_FALSE(Physics::Raycast(Ray({0.9f, 10, 0.9f}, {0, -1, 0}), hit, 9.5f));
  EXPECT_TRUE(Physics::Raycast(Ray({0.9f, 10, 0.9f}, {0, -1, 0}), hit));
}

TEST_F(QueriesTest, ColliderFollowsMovesRotationsAndScalesOfItsTransform) {
  BoxCollider* box = MakeBox("Box", {0, 0, 0}, {1, 1, 4});
  Transform& transform = box->transform();
  RaycastHit hit;
  // Runs at z = 1.5, which the box covers only while its side of length 4 lies along z, from -2 to
  // 2.
  const Ray alongX({-10, 0, 1.5f}, {1, 0, 0});
  ASSERT_TRUE(Physics::Raycast(alongX, hit));

  transform.SetEulerAngles({0, 90, 0});  // the long side now lies along x
  Step();
  // After the turn the box spans just -0.5 to 0.5 in z.
  EXPECT_FALSE(Physics::Raycast(alongX, hit));

  transform.SetPosition({0, 0, 1.5f});
  Step();
  ASSERT_TRUE(Physics::Raycast(alongX, hit));
  // The long side now runs from x = -2 to 2 around the ray's line; doubling the scale below moves
  // the near end to -4 and the whole length to 8.
  EXPECT_NEAR(hit.point.x, -2.0f, 1e-3f);

  transform.SetLocalScale({2, 2, 2});
  Step();
  ASSERT_TRUE(Physics::Raycast(alongX, hit));
  EXPECT_NEAR(hit.point.x, -4.0f, 1e-3f);
  EXPECT_NEAR(box->GetBounds().Size().x, 8.0f, 1e-3f);
}

TEST_F(QueriesTest, ChildColliderFollowsItsParentAndItsCentre) {
  GameObject* parent = Make("Parent");
  GameObject* child = Make("Child", &parent->transform());
  auto* sphere = child->AddComponent<SphereCollider>();
  sphere->SetCenter({0, 0, 2});
  parent->transform().SetPosition({5, 0, 0});
  Step();
  // The parent's x of 5 and the collider's own centre offset of 2 along z add up to (5, 0, 2).
  EXPECT_EQ(Physics::OverlapSphere({5, 0, 2}, 0.1f), (std::vector<Collider*>{sphere}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
}

// A collider that stood still for a few steps is set again by whatever moves
// it next, on its own transform or above it.
TEST_F(QueriesTest, AColliderStillForStepsFollowsWhateverMovesItNext) {
  struct Move {
    const char* what;
    // Handed all four transforms, so one signature serves every case and the lambdas need no
    // capture.
    void (*apply)(Transform& child, Transform& parent, Transform& grandparent, Transform& elsewhere);
    Vector3 expected;
  };
  // The child starts at local (0, 0, 2) and the expected places follow from that. A parent at x =
  // 3 gives (3, 0, 2), a quarter turn about y swings z onto x and gives (2, 0, 0), a scale of 2
  // gives (0, 0, 4). With `false` the child keeps its local position under the new parent, hence
  // (5, 0, 2).
  const Move moves[] = {
      {"its own position", [](Transform& c, Transform&, Transform&, Transform&) { c.SetLocalPosition({0, 0, 4}); },
       {0, 0, 4}},
      {"its parent's position", [](Transform&, Transform& p, Transform&, Transform&) { p.SetPosition({3, 0, 0}); },
       {3, 0, 2}},
      {"its grandparent's rotation",
       [](Transform&, Transform&, Transform& g, Transform&) { g.SetEulerAngles({0, 90, 0}); }, {2, 0, 0}},
      {"its grandparent's scale", [](Transform&, Transform&, Transform& g, Transform&) { g.SetLocalScale({2, 2, 2}); },
       {0, 0, 4}},
      {"a new parent", [](Transform& c, Transform&, Transform&, Transform& e) { c.SetParent(&e, false); }, {5, 0, 2}},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    GameObject* grandparent = Make("Grandparent");
    GameObject* parent = Make("Parent", &grandparent->transform());
    GameObject* child = Make("Child", &parent->transform());
    GameObject* elsewhere = Make("Elsewhere");
    elsewhere->transform().SetPosition({5, 0, 0});
    child->transform().SetLocalPosition({0, 0, 2});
    auto* sphere = child->AddComponent<SphereCollider>();
    // Several steps without movement, so the collider counts as still before the move; the assert
    // makes sure it was at the old place to begin with.
    StepFixed(3);
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.1f), (std::vector<Collider*>{sphere}));
    move.apply(child->transform(), parent->transform(), grandparent->transform(), elsewhere->transform());
    StepFixed();
    EXPECT_EQ(Physics::OverlapSphere(move.expected, 0.1f), (std::vector<Collider*>{sphere}));
    // The old place must be empty too, or the collider was copied rather than moved. Even scaled
    // to radius 1 around z = 4, the sphere stays clear of the probe at 2.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
    // Takes the parent and child along. In the last case the child hangs under the other object,
    // so both roots go, and the step lets that happen before the next round builds at the same
    // place.
    runtime->Destroy(grandparent);
    runtime->Destroy(elsewhere);
    Step();
  }
}

TEST_F(QueriesTest, DisabledCollidersAndInactiveObjectsAreOutOfTheWorld) {
  BoxCollider* box = MakeBox("Box", {0, 0, 0});
  RaycastHit hit;
  box->SetEnabled(false);
  // No step in between: switching a collider or its object off or on takes effect for the very
  // next query.
  EXPECT_FALSE(Physics::Raycast(DownFromAbove, hit));
  // Outside the world there are no bounds to report, and the size is zero rather than the last
  // known one.
  EXPECT_EQ(box->GetBounds().Size(), Vector3::Zero());
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(DownFromAbove, hit));
  box->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(DownFromAbove, hit));
  box->gameObject().SetActive(true);
  EXPECT_TRUE(Physics::Raycast(DownFromAbove, hit));
}

TEST_F(QueriesTest, DestroyedObjectsLeaveTheWorldAtTheEndOfTheFrame) {
  BoxCollider* box = MakeBox("Box", {0, 0, 0});
  runtime->Destroy(&box->gameObject());
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(DownFromAbove, hit));  // still there for the rest of the frame
  Step();
  EXPECT_FALSE(Physics::Raycast(DownFromAbove, hit));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(QueriesTest, LoadingASceneLeavesOnlyTheNewSceneAndTheSurvivorsInTheWorld) {
  runtime->Scenes().Register("First", [this] { MakeBox("Old", {0, 0, 0}); });
  runtime->Scenes().Register("Second", [this] { MakeBox("New", {0, 0, 5}); });
  runtime->Scenes().LoadScene("First");
  Step();
  // Made between the two loads, so it belongs to neither scene's setup and lives on only through
  // the call below.
  BoxCollider* survivor = MakeBox("Survivor", {0, 0, 10});
  runtime->DontDestroyOnLoad(&survivor->gameObject());
  runtime->Scenes().LoadScene("Second");
  Step();
  std::vector<std::string> names;
  // The ray passes the places of all three boxes, so the old one would be listed first if it were
  // still there.
  for (const RaycastHit& hit : Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1})))
    names.push_back(hit.collider->gameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"New", "Survivor"}));
}

}  // namespace

/*
 * Sends agents across a flat 20 x 20 ground, in some tests with a wall in the middle, and checks
 * how they find their way, stop, snap to the mesh and avoid each other. A test places its objects,
 * calls SetDestination and steps the runtime, counting 60 frames to a second. The stepping moves
 * the agents' transforms, and the tests read these along with the agents' own state. Distances are
 * mostly measured flat, so small height differences from the baked mesh do not matter.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "tests/engine/navigation/ArenaFixture.h"

using Engine::Vector3;

namespace Testing {
namespace {

class NavMeshAgentTest : public ArenaFixture {};

TEST_F(NavMeshAgentTest, WalksAroundTheWallToItsDestinationFacingTheWayItGoes) {
  MakeGround();
  MakeWall();
  auto* agent = MakeAgent({-6, 0, 0});
  const Vector3 goal{6, 0, 0};
  ASSERT_TRUE(agent->SetDestination(goal));

  bool facedTheWay = false;
  bool arrived = false;
  for (int frame = 0; frame < 20 * 60 && !arrived; ++frame) {
    Step();
    const Vector3 p = agent->transform().Position();
    // Checked on every frame, because an agent that cut through the wall would still arrive. The
    // first hit ends the test and names its frame.
    ASSERT_FALSE(InsideWall(p)) << "frame " << frame << " at " << p;
    const Vector3 v = agent->Velocity();
    // The heading is judged only above 2 m/s, as the direction of a very small velocity says
    // little. A dot product of 0.95 allows about 18 degrees between facing and moving.
    if (v.Magnitude() > 2 && Vector3::Dot(agent->transform().Forward(), v.Normalized()) > 0.95f) facedTheWay = true;
    // Arriving means being near and at rest, so an agent that merely runs through the goal does
    // not count.
    arrived = FlatDistance(p, goal) < 0.1f && agent->Velocity().Magnitude() < 0.01f;
  }

  EXPECT_TRUE(arrived) << agent->transform().Position();
  EXPECT_TRUE(facedTheWay);
  EXPECT_TRUE(agent->HasPath());
  EXPECT_FALSE(agent->PathPending());
  EXPECT_LT(agent->RemainingDistance(), 0.1f);
  EXPECT_NEAR(agent->transform().Position().y, 0, 0.25f);
}

TEST_F(NavMeshAgentTest, TheWayRoundTheWallIsLongerThanTheStraightLine) {
  MakeGround();
  MakeWall();
  auto* agent = MakeAgent({-6, 0, 0});
  agent->SetDestination({6, 0, 0});
  Step(2);  // the path is found during the first crowd step

  EXPECT_FALSE(agent->PathPending());
  // Round the end of the wall (6 m off the line) and back: well over 12 m.
  EXPECT_GT(agent->RemainingDistance(), 15.0f);
}

TEST_F(NavMeshAgentTest, StopHoldsTheAgentInPlaceEvenWhenOthersPushAndResumeWalksOn) {
  MakeGround();
  auto* agent = MakeAgent({-6, 0, 0}, "Stopped");
  const Vector3 goal{6, 0, 0};
  agent->SetDestination(goal);
  StepSeconds(1);
  agent->SetIsStopped(true);
  // The resting place is read one step after the stop, so that the order has taken effect before
  // the position is held up for exact comparison.
  Step();
  const Vector3 held = agent->transform().Position();
  ASSERT_GT(held.x, -6);  // it had walked

  // Another agent walks straight through where the stopped one stands.
  auto* walker = MakeAgent({held.x - 4, 0, held.z}, "Walker");
  walker->SetDestination({held.x + 4, 0, held.z});
  StepSeconds(4);
  EXPECT_EQ(agent->transform().Position(), held);
  EXPECT_EQ(agent->Velocity(), Vector3::Zero());
  EXPECT_TRUE(agent->HasPath());
  EXPECT_FALSE(agent->PathPending());

  // The path was kept during the stop, so the agent walks on without a new SetDestination.
  agent->SetIsStopped(false);
  EXPECT_TRUE(WalkUntilNear(*agent, goal, 0.1f, 10));
}

TEST_F(NavMeshAgentTest, ADisabledAgentLeavesItsObjectWhereItStands) {
  MakeGround();
  auto* agent = MakeAgent({-6, 0, 0});
  agent->SetDestination({6, 0, 0});
  StepSeconds(1);
  agent->SetEnabled(false);
  const Vector3 left = agent->transform().Position();
  StepSeconds(2);
  // Compared exactly: with the agent disabled, nothing may write to the transform any more.
  EXPECT_EQ(agent->transform().Position(), left);
  EXPECT_FALSE(agent->IsOnNavMesh());

  agent->SetEnabled(true);  // back in the crowd, but without the old destination
  StepSeconds(1);
  EXPECT_LT(FlatDistance(agent->transform().Position(), left), 0.01f);
  EXPECT_FALSE(agent->HasPath());
}

struct SnapCase {
  const char* name;
  Vector3 placed;
  Vector3 expected;  // where it lands; the walkable area keeps the agent radius from edges
};

// WithParamInterface adds only the parameter, since ArenaFixture is already a test fixture;
// TestWithParam would bring in a second Test base. The class is separate because GetParam works
// only in tests that are given one.
class NavMeshAgentSnapTest : public ArenaFixture, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(NavMeshAgentSnapTest, AnAgentPlacedOffTheMeshSnapsToTheNearestPointOnIt) {
  MakeGround();
  MakeWall();
  auto* agent = MakeAgent(GetParam().placed);
  Step();

  ASSERT_TRUE(agent->IsOnNavMesh());
  const Vector3 p = agent->transform().Position();
  EXPECT_NEAR(p.x, GetParam().expected.x, 0.3f) << p;
  EXPECT_NEAR(p.y, GetParam().expected.y, 0.25f) << p;
  EXPECT_NEAR(p.z, GetParam().expected.z, 0.3f) << p;
}

// The expected points follow from a radius of 0.5: the ground ends at x = 10, so the walkable area
// ends at 9.5, and the wall's side at x = 1 pushes it out to 1.5. The roof case also shows that
// the top of the wall is no place to stand.
INSTANTIATE_TEST_SUITE_P(Places, NavMeshAgentSnapTest,
                         ::testing::Values(SnapCase{"BeyondTheEdge", {14, 3, 2}, {9.5f, 0, 2}},
                                           SnapCase{"BelowTheGround", {-3, -4, -3}, {-3, 0, -3}},
                                           SnapCase{"OnTheWallsRoof", {0.8f, 2, 3}, {1.5f, 0, 3}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NavMeshAgentTest, AgentsSentToOnePointKeepApart) {
  MakeGround();
  std::vector<Engine::NavMeshAgent*> agents;
  for (int i = 0; i < 6; ++i) {
    // The starts lie 2.5 m apart, from x = -7 to 5.5, so no two agents overlap at first.
    agents.push_back(MakeAgent({-7.0f + 2.5f * static_cast<float>(i), 0, -7}, "Agent" + std::to_string(i)));
    agents.back()->SetDestination({0, 0, 5});
  }
  StepSeconds(10);

  for (size_t a = 0; a < agents.size(); ++a) {
    // Six agents cannot all stand on one point, so a place within 3 m counts as arrived. With
    // radii of 0.5 they touch at 1 m, and 0.8 leaves room for slight overlap while they crowd.
    EXPECT_LT(FlatDistance(agents[a]->transform().Position(), {0, 0, 5}), 3.0f);
    for (size_t b = a + 1; b < agents.size(); ++b)
      EXPECT_GT(FlatDistance(agents[a]->transform().Position(), agents[b]->transform().Position()), 0.8f)
          << a << " and " << b;
  }
}

TEST_F(NavMeshAgentTest, AgentsWalkingHeadOnPassEachOther) {
  MakeGround();
  auto* east = MakeAgent({-6, 0, 0}, "East");
  auto* west = MakeAgent({6, 0, 0}, "West");
  east->SetDestination({6, 0, 0});
  west->SetDestination({-6, 0, 0});

  // Starts above any distance possible on this ground, whose diagonal is about 28 m, so the first
  // frame replaces it.
  float closest = 100;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    Step();
    // Taken on every frame, because the end positions alone would not show whether the two walked
    // through each other.
    closest = std::min(closest, FlatDistance(east->transform().Position(), west->transform().Position()));
  }
  EXPECT_GT(closest, 0.8f);  // two radii of 0.5: they brushed at most
  EXPECT_LT(FlatDistance(east->transform().Position(), {6, 0, 0}), 0.2f);
  EXPECT_LT(FlatDistance(west->transform().Position(), {-6, 0, 0}), 0.2f);
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkShortOfTheDestination) {
  MakeGround();
  auto* agent = MakeAgent({-6, 0, 0});
  agent->SetStoppingDistance(2);
  agent->SetDestination({6, 0, 0});
  StepSeconds(8);

  // The destination at 6 less the stopping distance of 2 leaves the agent at 4.
  EXPECT_NEAR(agent->transform().Position().x, 4, 0.3f);
  EXPECT_LT(agent->Velocity().Magnitude(), 0.05f);
}

TEST_F(NavMeshAgentTest, SpeedLimitsHowFarTheAgentGetsInASecond) {
  MakeGround();
  auto* agent = MakeAgent({-8, 0, 0});
  agent->SetSpeed(2);
  // Top speed is reached in about 2 / 100 = 0.02 s, so the distance is close to speed times time:
  // 2 m/s for 2 s leads from -8 to -4.
  agent->SetAcceleration(100);
  agent->SetDestination({8, 0, 0});
  StepSeconds(2);

  EXPECT_NEAR(agent->transform().Position().x, -4, 0.3f);
  EXPECT_NEAR(agent->Velocity().Magnitude(), 2, 0.05f);
}

TEST_F(NavMeshAgentTest, AskingForAboutTheSameDestinationEveryFrameSearchesOnce) {
  MakeGround();
  auto* agent = MakeAgent({-6, 0, 0});
  for (int frame = 0; frame < 60; ++frame) {
    // The AI asks every tick, with the jitter of a target that breathes.
    agent->SetDestination({6, 0, frame % 2 == 0 ? 0.05f : -0.05f});
    Step();
  }
  // The jitter moves the destination by 0.1 m between frames, which must not count as a new one.
  // The 5 m change below does, and the count rises at the call itself, before any step.
  EXPECT_EQ(navMesh().MoveRequestCount(), 1u);

  agent->SetDestination({6, 0, 5});
  EXPECT_EQ(navMesh().MoveRequestCount(), 2u);
}

TEST_F(NavMeshAgentTest, AChasedTargetThatCreepsIsFollowedWithFewSearches) {
  MakeGround();
  auto* agent = MakeAgent({-8, 0, -8});
  Vector3 target{8, 0, 8};
  for (int frame = 0; frame < 8 * 60; ++frame) {
    target.x -= 0.5f / 60;  // half a metre a second
    agent->SetDestination(target);
    Step();
  }
  // The target has crept 4 m, from x = 8 to 4, so skipping searches must not leave the agent at an
  // old goal. Fewer than 60 searches means more than eight asks for each.
  EXPECT_LT(FlatDistance(agent->transform().Position(), target), 0.3f);
  EXPECT_LT(navMesh().MoveRequestCount(), 60u);  // against 480 asks
}

TEST_F(NavMeshAgentTest, ADestinationAskedBeforeTheGroundExistsIsWalkedToOnceItDoes) {
  auto* agent = MakeAgent({-6, 0, 0});
  // Without a mesh the request is still accepted and stays pending, so the caller need not ask
  // again once the ground appears.
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Step();
  EXPECT_TRUE(agent->PathPending());
  EXPECT_FALSE(agent->IsOnNavMesh());

  MakeGround();  // the mesh bakes when it is next needed
  EXPECT_TRUE(WalkUntilNear(*agent, {6, 0, 0}, 0.1f, 8));
}

TEST_F(NavMeshAgentTest, MovingTheObjectByHandPlacesTheAgentThere) {
  MakeGround();
  auto* agent = MakeAgent({-6, 0, 0});
  agent->SetDestination({6, 0, 0});
  StepSeconds(0.5);
  // Moved while under way, so the old path no longer starts where the agent stands. The
  // destination survives the move, and the walk below needs no new request.
  agent->transform().SetPosition({0, 0, 6});
  Step();
  EXPECT_LT(FlatDistance(agent->transform().Position(), {0, 0, 6}), 0.2f);
  EXPECT_TRUE(WalkUntilNear(*agent, {6, 0, 0}, 0.1f, 8));
}

TEST_F(NavMeshAgentTest, ADestinationFarFromTheMeshIsRefused) {
  MakeGround();
  auto* agent = MakeAgent({0, 0, 0});
  // Lets the agent join the mesh before it asks, since a request made ahead of the ground is
  // accepted and held.
  Step();
  EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FALSE(agent->PathPending());
}

TEST_F(NavMeshAgentTest, SetDestinationOnADisabledAgentIsAnError) {
  MakeGround();
  auto* agent = MakeAgent({0, 0, 0});
  agent->SetEnabled(false);
  // Must exist before the call to catch its message. The error shows as a false return and a log
  // entry naming the object, not as an exception.
  Engine::LogCapture log;
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  EXPECT_TRUE(log.Contains("SetDestination needs an enabled agent on an active object ('Agent')"));
}

}  // namespace
}  // namespace Testing

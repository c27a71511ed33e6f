/*
 * Checks the navigation mesh against ground, walls and agents that stand in a small arena. Some
 * tests call Build() themselves and check what it returns; the scene and crowd tests only step the
 * engine and find the mesh in use afterwards. Positions sampled from the mesh or reached by agents
 * then show where it is walkable.
 */
#include <gmock/gmock.h>

#include "engine/core/Debug.h"
#include "tests/engine/navigation/ArenaFixture.h"

using Engine::Vector3;

namespace Testing {
namespace {

class NavMeshTest : public ArenaFixture {};

TEST_F(NavMeshTest, BuildsFromTheGroundAndKeepsTheWallsRoofOff) {
  MakeGround();
  MakeWall();
  ASSERT_TRUE(navMesh().Build());
  EXPECT_GT(navMesh().PolygonCount(), 0);

  Vector3 hit;
  ASSERT_TRUE(navMesh().SamplePosition({5, 0.3f, 5}, 1, hit));
  EXPECT_NEAR(hit.y, 0, 0.25f);
  // Nothing walkable on the roof (y = 2) or inside the wall.
  EXPECT_FALSE(navMesh().SamplePosition({0, 2, 0}, 0.5f, hit));
  // The search starts inside the wall, but a radius of 3 reaches the ground around it, so a hit is
  // due and must lie outside.
  ASSERT_TRUE(navMesh().SamplePosition({0, 0, 0}, 3, hit));
  EXPECT_FALSE(InsideWall(hit)) << hit;
}

TEST_F(NavMeshTest, NoGroundNoMesh) {
  MakeWall();
  EXPECT_FALSE(navMesh().Build());
  Vector3 hit;
  EXPECT_FALSE(navMesh().SamplePosition({0, 0, 0}, 5, hit));
}

TEST_F(NavMeshTest, ADisabledSurfaceIsLeftOut) {
  MakeGround()->SetEnabled(false);
  EXPECT_FALSE(navMesh().Build());
}

TEST_F(NavMeshTest, LoadingASceneDropsTheMeshAndItsCrowd) {
  const int arena = runtime->Scenes().Register("Arena", [this] {
    MakeGround();
    MakeAgent({0, 0, 0});
  });
  const int empty = runtime->Scenes().Register("Empty", [] {});
  runtime->Scenes().LoadScene(arena);
  Step(2);
  ASSERT_TRUE(navMesh().IsBuilt());
  ASSERT_EQ(navMesh().PlacedAgentCount(), 1);

  runtime->Scenes().LoadScene(empty);
  Step(2);
  EXPECT_FALSE(navMesh().IsBuilt());
  EXPECT_EQ(navMesh().PlacedAgentCount(), 0);
}

TEST_F(NavMeshTest, AnAgentThatSurvivesTheSceneChangeWalksOnTheNextScenesMesh) {
  const int first = runtime->Scenes().Register("First", [this] { MakeGround(); });
  const int second = runtime->Scenes().Register("Second", [this] {
    auto* ground = MakeGround();
    ground->transform().SetPosition({25, -0.5f, 0});
  });
  runtime->Scenes().LoadScene(first);
  Step();
  auto* agent = MakeAgent({0, 0, 0});
  // Without this the second scene load would destroy the agent while the test still holds its
  // pointer.
  runtime->DontDestroyOnLoad(&agent->gameObject());
  Step();

  runtime->Scenes().LoadScene(second);
  Step(2);
  ASSERT_TRUE(agent->IsOnNavMesh());
  EXPECT_NEAR(agent->transform().Position().x, 15.5f, 0.3f);  // snapped to the new ground's edge
  EXPECT_TRUE(agent->SetDestination({25, 0, 0}));
  EXPECT_TRUE(WalkUntilNear(*agent, {25, 0, 0}, 0.1f, 8));
}

TEST_F(NavMeshTest, TheCrowdGrowsWhenMoreAgentsComeThanItHoldsRoomFor) {
  Engine::NavMeshBuildSettings settings;
  // Ten agents against room for four, so the crowd has to grow past its first size.
  settings.initialCrowdCapacity = 4;
  navMesh().SetSettings(settings);
  MakeGround();
  std::vector<Engine::NavMeshAgent*> agents;
  // The row runs from x = -8 to 5.5 at z = -8; goals 14 further on lie at z = 6, and the check at
  // 5 leaves them one unit short.
  for (int i = 0; i < 10; ++i) agents.push_back(MakeAgent({-8.0f + 1.5f * static_cast<float>(i), 0, -8}));
  for (auto* agent : agents) agent->SetDestination(agent->transform().Position() + Vector3{0, 0, 14});
  StepSeconds(6);

  EXPECT_EQ(navMesh().PlacedAgentCount(), 10);
  for (auto* agent : agents) EXPECT_GT(agent->transform().Position().z, 5) << agent->gameObject().Name();
}

}  // namespace
}  // namespace Testing

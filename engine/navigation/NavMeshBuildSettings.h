#pragma once
// How the navigation mesh is baked and how its crowd behaves. The defaults
// suit a warrior-sized agent on a battle arena of a few dozen metres.
#include "engine/math/Vector.h"

namespace Engine {

struct NavMeshBuildSettings {
  // Baking: voxel size, and the agent the walkable area is shaped for.
  float cellSize = 0.25f;
  float cellHeight = 0.2f;
  float agentRadius = 0.5f;  // the walkable area keeps this far from walls and obstacles
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;  // degrees

  // Crowd: the room grows by doubling when more agents come.
  int initialCrowdCapacity = 128;
  float maxAgentRadius = 2.0f;

  // How far from the mesh an agent or a destination is searched for its
  // nearest walkable point (half extents of the search box).
  Vector3 snapHalfExtents{20.0f, 10.0f, 20.0f};

  // A new destination closer than this to the current one keeps the current
  // path: the larger of the fixed distance and the share of the distance
  // still to go, so far-off targets that creep do not cause a search a frame.
  float retargetDistance = 0.1f;
  float retargetShareOfDistance = 0.1f;

  // An agent with no stopping distance counts as arrived this close.
  float arrivalDistance = 0.05f;
};

}  // namespace Engine

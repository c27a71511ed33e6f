#pragma once
// Private to the navigation module: the triangles that Recast voxelises, taken
// from the surfaces' and obstacles' boxes, with each obstacle's footprint.
#include <array>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine::NavigationBackend {

struct ObstacleFootprint {
  std::vector<float> outline;  // convex, x y z per corner, in the plane of minY
  float minY = 0;
  float maxY = 0;
};

class NavGeometry {
 public:
  using Box = std::array<Vector3, 8>;

  void AddGround(const Box& corners);
  void AddObstacle(const Box& corners);

  bool HasGround() const { return _groundTriangles > 0; }
  const std::vector<float>& Vertices() const { return _vertices; }
  const std::vector<int>& Triangles() const { return _triangles; }
  // Recast's area per triangle: ground faces start walkable (slope decides), obstacle faces never are.
  const std::vector<unsigned char>& WalkableCandidates() const { return _walkableCandidate; }
  const std::vector<ObstacleFootprint>& Obstacles() const { return _obstacles; }
  Vector3 BoundsMin() const { return _min; }
  Vector3 BoundsMax() const { return _max; }

 private:
  void AddBoxTriangles(const Box& corners, bool walkableCandidate);

  std::vector<float> _vertices;
  std::vector<int> _triangles;
  std::vector<unsigned char> _walkableCandidate;
  std::vector<ObstacleFootprint> _obstacles;
  int _groundTriangles = 0;
  Vector3 _min{1e30f, 1e30f, 1e30f};
  Vector3 _max{-1e30f, -1e30f, -1e30f};
};

}  // namespace Engine::NavigationBackend

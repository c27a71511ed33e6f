/*
 * Collects boxes, given as eight corners each, into one indexed triangle list with a walkable flag
 * per triangle and running bounds. Ground and obstacle boxes both go through AddBoxTriangles; an
 * obstacle also leaves a footprint, its convex outline seen from above plus its height range.
 * Everything only accumulates, and a box's corners must follow the bit order of the face table.
 */
#include "engine/navigation/detour/NavGeometry.h"

#include <algorithm>

namespace Engine::NavigationBackend {
namespace {

// The six faces as corner quads (corner index bits: 1 = +x, 2 = +y, 4 = +z).
constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

Vector3 RightHandedCross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Cross2D(Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

// Monotone chain on the ground plane: the outline a rotated box casts.
std::vector<Vector3> ConvexHullXZ(std::vector<Vector3> points) {
  std::sort(points.begin(), points.end(), [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  std::vector<Vector3> hull(points.size() * 2);
  size_t k = 0;
  // Points that repeat or lie on a straight edge give a cross product of 0 and are dropped: an
  // axis-aligned box's eight corners coincide in pairs from above and leave four.
  for (const Vector3& p : points) {
    while (k >= 2 && Cross2D(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The way back starts one point before the last, and the lower limit keeps it from popping the
  // finished first chain.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross2D(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The way back ends on the starting point, so that repeat is cut off.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

void NavGeometry::AddBoxTriangles(const Box& corners, bool walkableCandidate) {
  Vector3 centre;
  for (const Vector3& c : corners) centre += c * 0.125f;
  // Three floats make a vertex, so the second box's corners start at index 8.
  const int base = static_cast<int>(_vertices.size() / 3);
  for (const Vector3& c : corners) {
    _vertices.insert(_vertices.end(), {c.x, c.y, c.z});
    _min = {std::min(_min.x, c.x), std::min(_min.y, c.y), std::min(_min.z, c.z)};
    _max = {std::max(_max.x, c.x), std::max(_max.y, c.y), std::max(_max.z, c.z)};
  }
  for (const auto& face : Faces) {
    const Vector3 faceCentre = (corners[face[0]] + corners[face[2]]) * 0.5f;
    for (int t = 0; t < 2; ++t) {
      int a = face[0], b = face[1 + t], c = face[2 + t];
      // Recast reads a triangle's facing from its winding: make every face point outwards.
      const Vector3 normal = RightHandedCross(corners[b] - corners[a], corners[c] - corners[a]);
      // A normal that points inwards has a negative dot product with the direction from box centre
      // to face; swapping two corners turns it round, for mirrored boxes too.
      if (Vector3::Dot(normal, faceCentre - centre) < 0) std::swap(b, c);
      _triangles.insert(_triangles.end(), {base + a, base + b, base + c});
      _walkableCandidate.push_back(walkableCandidate ? 1 : 0);
    }
  }
}

void NavGeometry::AddGround(const Box& corners) {
  AddBoxTriangles(corners, true);
  _groundTriangles += 12;
}

void NavGeometry::AddObstacle(const Box& corners) {
  AddBoxTriangles(corners, false);
  ObstacleFootprint footprint;
  footprint.minY = 1e30f;
  footprint.maxY = -1e30f;
  for (const Vector3& c : corners) {
    footprint.minY = std::min(footprint.minY, c.y);
    footprint.maxY = std::max(footprint.maxY, c.y);
  }
  for (const Vector3& p : ConvexHullXZ({corners.begin(), corners.end()}))
    footprint.outline.insert(footprint.outline.end(), {p.x, footprint.minY, p.z});
  _obstacles.push_back(std::move(footprint));
}

}  // namespace Engine::NavigationBackend

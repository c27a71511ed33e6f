/*
 * Turns a collider's geometry and its object's world scale into a newly allocated Bullet shape
 * owned by the caller. Build strips the sign from the scale for boxes, spheres and capsules, whose
 * symmetry makes mirroring meaningless, but passes it intact to hulls. Every path returns a shape,
 * an empty one when there is nothing to build.
 */
#include "engine/physics/bullet/ShapeFactory.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/BulletMath.h"

namespace Engine::PhysicsBackend {
namespace {

// Bullet pads a hull by its margin; a thin one keeps contacts close to exact.
constexpr float HullMargin = 0.005f;
// Above this many points the hull is reduced to its real corners first.
constexpr size_t HullOptimiseAbove = 32;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

std::unique_ptr<btCollisionShape> Box(const ColliderShape& shape, Vector3 scale) {
  const Vector3 half = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // The margin lies inside the box; it may not exceed the thinnest side.
  box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z})));
  return box;
}

// Height counts both caps, whereas Bullet wants the distance between cap centres. With direction
// 1, radius 0.5, height 2 and scale (1, 3, 2), the larger cross scale gives radius 1 and the
// length becomes 2 * 3 - 2 = 4. A height below the diameter clamps to zero, leaving a sphere.
std::unique_ptr<btCollisionShape> Capsule(const ColliderShape& shape, Vector3 scale) {
  const int axis = shape.direction;
  const float radial = std::max(Axis(scale, (axis + 1) % 3), Axis(scale, (axis + 2) % 3));
  const float radius = std::fabs(shape.radius) * radial;
  const float between = std::max(0.0f, std::fabs(shape.height) * Axis(scale, axis) - 2.0f * radius);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
  return std::make_unique<btCapsuleShape>(radius, between);
}

std::unique_ptr<btCollisionShape> Hull(const ColliderShape& shape, Vector3 signedScale) {
  if (shape.points.empty()) return std::make_unique<btEmptyShape>();
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update for each point, so recalcLocalAabb must run once
  // after the last.
  for (Vector3 point : shape.points) hull->addPoint(ToBullet(Vector3::Scale(point, signedScale)), false);
  if (shape.points.size() > HullOptimiseAbove) hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  hull->setMargin(HullMargin);
  return hull;
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::Build(const ColliderShape& shape, Vector3 scale) {
  const Vector3 size = Abs(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return Box(shape, size);
    case ColliderShape::Kind::Sphere:
      // A sphere cannot stretch unevenly, so the largest axis scale sets its radius.
      return std::make_unique<btSphereShape>(std::fabs(shape.radius) * std::max({size.x, size.y, size.z}));
    case ColliderShape::Kind::Capsule:
      return Capsule(shape, size);
    case ColliderShape::Kind::ConvexHull:
      return Hull(shape, scale);
  }
  return std::make_unique<btEmptyShape>();
}

}  // namespace Engine::PhysicsBackend

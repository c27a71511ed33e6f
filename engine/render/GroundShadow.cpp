#include "engine/render/GroundShadow.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {
namespace {
// The light's travel, kept from running level with the ground (its shadows would reach forever).
Vector3 Travel(const Lighting& lighting) {
  Vector3 travel = -lighting.towardsLight;
  travel.y = std::min(travel.y, -0.05f);
  return travel;
}
}  // namespace

Matrix4x4 ShadowProjection(const Lighting& lighting) {
  const Vector3 travel = Travel(lighting);
  const float dy = travel.y;
  const float h = lighting.shadowPlaneHeight;
  Matrix4x4 flatten = Matrix4x4::Identity();
  flatten.At(0, 1) = -travel.x / dy;
  flatten.At(1, 1) = 0;
  flatten.At(2, 1) = -travel.z / dy;
  flatten.At(0, 3) = travel.x / dy * h;
  flatten.At(1, 3) = h;
  flatten.At(2, 3) = travel.z / dy * h;
  return flatten;
}

Sphere ShadowReach(const Lighting& lighting, const Sphere& caster) {
  if (caster.radius < 0) return caster;
  // Flattening moves a point across the plane by its height times this much,
  // so a shadow lies within the caster's radius times one more than this.
  const Vector3 travel = Travel(lighting);
  const float stretch = 1 + std::sqrt(travel.x * travel.x + travel.z * travel.z) / -travel.y;
  return {ShadowProjection(lighting).MultiplyPoint3x4(caster.centre), caster.radius * stretch};
}

}  // namespace Engine::Render

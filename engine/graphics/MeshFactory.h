#pragma once
// Procedural low-poly meshes, centred on the origin with +Y up: closed solids
// with outward normals (flat faces on boxes, caps and cones, smooth on round
// surfaces) and an upward-facing plane.
#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/math/Vector.h"

namespace Engine {

class MeshFactory {
 public:
  static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
  // `height` is the whole length, caps included; it is never less than the diameter.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                       int ringsPerCap = 4);
  // Base at -height/2, tip at +height/2.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
  // A rectangle in the XZ plane facing +Y.
  static std::shared_ptr<Mesh> Plane(Vector2 size = Vector2::One());
};

}  // namespace Engine

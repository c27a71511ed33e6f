/*
 * Marks the navigation mesh dirty whenever a box changes or is switched on or off, and gives the
 * box's corners in world space.
 */
#include "engine/navigation/NavMeshVolume.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

void NavMeshVolume::SetCenter(Vector3 center) {
  _center = center;
  AskForRebake();
}

void NavMeshVolume::SetSize(Vector3 size) {
  _size = size;
  AskForRebake();
}

// Corners are offset in local space and then transformed, so the box follows its object's
// rotation. For a unit box at the origin, index 5 (binary 101) is local (0.5, -0.5, 0.5).
std::array<Vector3, 8> NavMeshVolume::WorldCorners() const {
  std::array<Vector3, 8> corners;
  const Vector3 half = _size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{_center.x + ((i & 1) != 0 ? half.x : -half.x), _center.y + ((i & 2) != 0 ? half.y : -half.y),
                        _center.z + ((i & 4) != 0 ? half.z : -half.z)};
    corners[i] = transform().TransformPoint(local);
  }
  return corners;
}

void NavMeshVolume::OnEnable() { AskForRebake(); }

void NavMeshVolume::OnDisable() { AskForRebake(); }

void NavMeshVolume::AskForRebake() const { Runtime::Current().Service<NavMesh>().MarkDirty(); }

}  // namespace Engine

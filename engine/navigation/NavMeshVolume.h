#pragma once
// A box in its object's local space that takes part in baking the navigation
// mesh. Enabling, disabling or resizing one asks for a rebake, which happens
// the next time the mesh is needed; moving its object after a bake needs
// NavMesh::MarkDirty (the mesh does not follow moving geometry).
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class NavMeshVolume : public Component {
 public:
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center);
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size);

  // The eight corners in world space; bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
  std::array<Vector3, 8> WorldCorners() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void AskForRebake() const;

  Vector3 _center;
  Vector3 _size = Vector3::One();
};

}  // namespace Engine

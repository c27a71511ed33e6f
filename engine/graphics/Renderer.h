#pragma once
// What mesh renderers and skinned mesh renderers share: the mesh they draw and
// their list of material slots (one per sub-mesh). Materials are shared between
// renderers until a renderer asks for its own instances (Material, Materials),
// which it then changes alone.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace Engine {

class Renderer : public Component {
 public:
  using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

  const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

  const MaterialList& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(MaterialList materials);
  // The first slot, or null.
  std::shared_ptr<Engine::Material> SharedMaterial() const;
  // Sets the first slot (making one when there is none).
  void SetSharedMaterial(std::shared_ptr<Engine::Material> material);

  // This renderer's own copy of the first material, made on the first call
  // and returned from then on; null without materials.
  std::shared_ptr<Engine::Material> Material();
  // Own copies of every slot, made where a slot still holds a shared material.
  const MaterialList& Materials();

  bool CastShadows() const { return _castShadows; }
  void SetCastShadows(bool castShadows) { _castShadows = castShadows; }

 private:
  friend class Listed<Renderer>;
  Listed<Renderer>& Listing() { return _listing; }
  std::shared_ptr<Engine::Material>& OwnInstance(size_t slot);

  Listed<Renderer> _listing{*this};  // the frame's draws look among the renderers, not through the scenes

  std::shared_ptr<const Mesh> _mesh;
  MaterialList _materials;
  MaterialList _instances;  // the copies this renderer made, while they are in a slot
  bool _castShadows = true;
};

}  // namespace Engine

/*
 * Keeps a renderer's material slots and remembers which of them hold its own copies. Shared
 * setters replace slots, while Material and Materials swap in a copy on first access, so changes
 * through them leave the shared material alone.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace Engine {

void Renderer::SetSharedMaterials(MaterialList materials) {
  _materials = std::move(materials);
  // Forgets copies no longer in a slot; one set again later counts as shared and is copied anew.
  std::erase_if(_instances, [&](const auto& instance) {
    return std::find(_materials.begin(), _materials.end(), instance) == _materials.end();
  });
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
  MaterialList materials = _materials;
  if (materials.empty()) materials.push_back(std::move(material));
  else materials.front() = std::move(material);
  SetSharedMaterials(std::move(materials));
}

std::shared_ptr<Material>& Renderer::OwnInstance(size_t slot) {
  std::shared_ptr<Engine::Material>& current = _materials[slot];
  // A null slot stays null, and a known copy is returned as it is. One material in two slots
  // becomes two separate copies.
  if (current != nullptr && std::find(_instances.begin(), _instances.end(), current) == _instances.end()) {
    current = current->Instantiate();
    _instances.push_back(current);
  }
  return current;
}

std::shared_ptr<Material> Renderer::Material() { return _materials.empty() ? nullptr : OwnInstance(0); }

const Renderer::MaterialList& Renderer::Materials() {
  for (size_t slot = 0; slot < _materials.size(); ++slot) OwnInstance(slot);
  return _materials;
}

}  // namespace Engine

/*
 * Keeps a scene's root objects in order while letting one leave without shifting the rest: each
 * object remembers its slot, removal only nulls that slot, and CloseGaps later squeezes the nulls
 * out and renumbers.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

void Scene::AddRoot(GameObject& object) {
  object._rootSlot = _roots.size();
  _roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
  const size_t slot = object._rootSlot;
  // An object that belongs to another list or has already left fails this test, so _gaps counts
  // each null slot once.
  if (slot >= _roots.size() || _roots[slot] != &object) return;
  _roots[slot] = nullptr;
  object._rootSlot = GameObject::NoSlot;
  ++_gaps;
}

void Scene::CloseGaps() const {
  if (_gaps == 0) return;
  std::erase(_roots, nullptr);
  for (size_t slot = 0; slot < _roots.size(); ++slot) _roots[slot]->_rootSlot = slot;
  _gaps = 0;
}

}  // namespace Engine

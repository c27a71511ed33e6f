/*
 * Compares two draw lists by value, matrices through their elements, and empties a list for
 * refilling.
 */
#include "engine/render/DrawList.h"

namespace Engine::Render {

bool MeshInstance::operator==(const MeshInstance& other) const {
  // The mesh pointer is left out: id and version tell the contents apart even when an address is
  // reused.
  return meshId == other.meshId && meshVersion == other.meshVersion && subMesh == other.subMesh &&
         model.m == other.model.m && color == other.color && castsShadow == other.castsShadow &&
         emission == other.emission && unlit == other.unlit;
}

bool DrawList::operator==(const DrawList& other) const {
  return view.m == other.view.m && projection.m == other.projection.m && clearColor == other.clearColor &&
         lighting == other.lighting && meshes == other.meshes && particles == other.particles &&
         worldCanvases == other.worldCanvases && screenCanvases == other.screenCanvases;
}

// View, projection, clear colour and lighting keep their values.
void DrawList::Clear() {
  meshes.clear();
  particles.clear();
  worldCanvases.clear();
  screenCanvases.clear();
}

}  // namespace Engine::Render

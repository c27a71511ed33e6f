#include "engine/render/DrawList.h"

#include <atomic>

namespace Engine::Render {

std::uint64_t MeshGeometry::NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void DrawList::Clear() {
  meshes.clear();
  particles.clear();
  worldCanvases.clear();
  screenCanvases.clear();
}

}  // namespace Engine::Render

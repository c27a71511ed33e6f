#include "engine/render/DrawList.h"

namespace Engine::Render {

void DrawList::Clear() {
  meshes.clear();
  particles.clear();
  worldCanvases.clear();
  screenCanvases.clear();
}

}  // namespace Engine::Render

/*
 * Compares the wanted list with the one last shown and redraws only the parts that differ, or
 * everything after a size change or Forget.
 */
#include "engine/render/PartialRedraw.h"

#include <utility>

namespace Engine::Render {

ScreenParts PartialRedraw::Draw(const DrawList& list, int width, int height) {
  const bool sameSize = _shownValid && _shown.width == width && _shown.height == height;
  if (sameSize && _shown.list == list) return {};
  _renderer.Prepare(list);
  // Prepare must run first, since the reaches, geometries and order are read back from the
  // renderer.
  _next.list = list;
  _next.meshReach = _renderer.MeshReach();
  _next.shadowReach = _renderer.MeshShadowReach();
  _next.meshGeometry = _renderer.MeshGeometries();
  _next.opaqueOrder = _renderer.OpaqueOrder();
  _next.width = width;
  _next.height = height;
  const ScreenParts parts =
      sameSize ? ChangedArea(_shown, _next) : ScreenParts::One(ScreenRect::Whole(width, height));
  if (!parts.Empty()) _renderer.DrawPrepared(list, width, height, parts);
  // Swapping keeps both frames' storage for reuse.
  std::swap(_shown, _next);
  _shownValid = true;
  return parts;
}

}  // namespace Engine::Render

/*
 * Sums the triangles reported and flushes once the sum reaches the slice size; the excess is
 * dropped, so 3,000 then 2,500 restarts at zero.
 */
#include "engine/render/gpu/RasteriserHandOver.h"

#include <utility>

namespace Engine::Render {

RasteriserHandOver::RasteriserHandOver(std::function<void()> flush, long trianglesPerSlice)
    : _flush(std::move(flush)), _trianglesPerSlice(trianglesPerSlice) {}

void RasteriserHandOver::Issued(long triangles) {
  _pending += triangles;
  if (_pending < _trianglesPerSlice) return;
  _flush();
  _pending = 0;
}

}  // namespace Engine::Render

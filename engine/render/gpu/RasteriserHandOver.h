#pragma once
// Private: a software rasteriser (llvmpipe) sets up and bins every triangle on
// the thread that issues it, and its rasteriser threads start on the binned
// triangles only when the context is flushed. Left to the end of the frame,
// the two take turns: the frame costs the binning plus the rasterising.
// Handed over in slices, the rasteriser threads fill one slice while this
// thread bins the next. A flush changes no pixel; too many cost each slice's
// own setup, so a slice is a few thousand triangles, not a draw call.
#include <functional>

namespace Engine::Render {

class RasteriserHandOver {
 public:
  // Enough for the battle of hundreds to go over in several slices and few
  // enough that the board's small redraws go in one.
  static constexpr long TrianglesPerSlice = 16'000;

  explicit RasteriserHandOver(std::function<void()> flush, long trianglesPerSlice = TrianglesPerSlice);
  // Counts the triangles just issued; hands the slice over once it is full.
  void Issued(long triangles);

 private:
  std::function<void()> _flush;
  long _trianglesPerSlice;
  long _pending = 0;
};

}  // namespace Engine::Render

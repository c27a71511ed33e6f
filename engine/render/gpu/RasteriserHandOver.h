#pragma once
// Private: a software rasteriser (llvmpipe) sets up and bins every triangle on
// the thread that issues it, and its rasteriser threads start on the binned
// triangles only when the context is flushed. Left to the end of the frame,
// the two take turns: the frame costs the binning plus the rasterising.
// Handed over in slices, the rasteriser threads fill one slice while this
// thread bins the next. A flush changes no pixel; too many cost each slice's
// own setup, so a slice is a few thousand triangles, not a draw call
// (measured on the battle of 300: 4,000 a slice beat 2,000 and 16,000).
// With the window's samples the rasteriser threads are the bound, and any
// slice from 1,000 to 60,000 does as well as another, so one size serves both.
#include <functional>

namespace Engine::Render {

class RasteriserHandOver {
 public:
  // The battle of hundreds goes over in many slices, the board's small
  // redraws in one or two.
  static constexpr long TrianglesPerSlice = 4'000;

  explicit RasteriserHandOver(std::function<void()> flush, long trianglesPerSlice = TrianglesPerSlice);
  // Counts the triangles just issued; hands the slice over once it is full.
  void Issued(long triangles);

 private:
  std::function<void()> _flush;
  long _trianglesPerSlice;
  long _pending = 0;
};

}  // namespace Engine::Render

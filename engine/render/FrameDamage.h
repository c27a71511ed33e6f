#pragma once
// The part of the screen where two draw lists can give different pixels.
// Outside it, every pixel is covered by the same shapes, drawn in the same
// order, in both lists. Whatever changes the whole picture (the camera, the
// light, the clear colour, the screen's size) makes it the whole screen.
// Opaque geometries drawn at another turn matter only where two of them draw
// at one depth: one all of whose instances moved, came or went is in the part
// already wherever it draws, so what is added is where instances left in
// place meet instances left in place of a geometry that swapped turns with
// theirs.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ScreenArea.h"

namespace Engine::Render {

// A list as drawn: with the balls round what each mesh instance draws of
// itself and of its shadow (none where nothing is seen), the geometry each
// instance draws with and the opaque geometries' order, which the renderer
// worked out while preparing it.
struct DrawnFrame {
  DrawList list;
  std::vector<Sphere> meshReach;
  std::vector<Sphere> shadowReach;
  std::vector<std::uint64_t> meshGeometry;
  std::vector<std::uint64_t> opaqueOrder;
  int width = 0;
  int height = 0;
};

// In two parts where the screen's canvases changed far from the world.
ScreenParts ChangedArea(const DrawnFrame& before, const DrawnFrame& after);

}  // namespace Engine::Render

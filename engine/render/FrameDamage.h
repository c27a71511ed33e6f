#pragma once
// The part of the screen where two draw lists can give different pixels.
// Outside it, every pixel is covered by the same shapes, drawn in the same
// order, in both lists. Whatever changes the whole picture (the camera, the
// light, the clear colour, the screen's size, the order opaque geometries
// go out in) makes it the whole screen.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ScreenArea.h"

namespace Engine::Render {

// A list as drawn: with the ball round each mesh instance and the opaque
// geometries' order, which the renderer worked out while preparing it.
struct DrawnFrame {
  DrawList list;
  std::vector<Sphere> meshReach;
  std::vector<std::uint64_t> opaqueOrder;
  int width = 0;
  int height = 0;
};

ScreenRect ChangedArea(const DrawnFrame& before, const DrawnFrame& after);

}  // namespace Engine::Render

#pragma once
// The interface's shapes as convex polygons in an element's own units
// (origin at its lower-left corner), cut down to their fill share, then
// turned into triangles. Pure geometry, no GPU.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace Engine::Render {

using ConvexPolygon = std::vector<Vector2>;  // counter-clockwise

class ShapeTessellator {
 public:
  static constexpr int CornerSegments = 6;
  static constexpr int CircleSegments = 40;

  static std::vector<ConvexPolygon> Shape(UI::ImageShape shape, Vector2 size, float cornerRadius);
  // Keeps the part a fill of `amount` shows (horizontal from the left,
  // vertical from the bottom, radial clockwise from the top).
  static std::vector<ConvexPolygon> Fill(const std::vector<ConvexPolygon>& polygons, UI::FillMethod method,
                                         float amount, Vector2 size);
  // Fans of three points per triangle.
  static std::vector<Vector2> Triangles(const std::vector<ConvexPolygon>& polygons);

 private:
  // The part of the polygon where dot(normal, p - origin) >= 0.
  static ConvexPolygon ClipHalfPlane(const ConvexPolygon& polygon, Vector2 origin, Vector2 normal);
};

}  // namespace Engine::Render

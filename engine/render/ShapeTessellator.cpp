/*
 * Builds interface shapes as convex polygons, cuts them to their fill share and splits them into
 * triangles. Shape makes the pieces, Fill cuts each with one or more half-planes through
 * ClipHalfPlane, and Triangles fans out what is left. Each step relies on the pieces being convex:
 * a half-plane cut keeps them so, and a fan from the first corner is only right for such polygons.
 * Nothing is kept between calls.
 */
#include "engine/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Render {
namespace {
ConvexPolygon Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

ConvexPolygon RoundedBox(Vector2 size, float radius) {
  // At most half the shorter side, so opposite corner arcs meet but do not cross: a 100 by 40 box
  // takes a radius of 20 at most.
  const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
  if (r <= 0) return Box(0, 0, size.x, size.y);
  // Listed from the lower right anticlockwise, matching the quarter turns below, which start at
  // -90 degrees; another order would make the outline cross itself.
  const Vector2 centers[] = {{size.x - r, r}, {size.x - r, size.y - r}, {r, size.y - r}, {r, r}};
  ConvexPolygon polygon;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * std::numbers::pi_v<float> / 2;
    // Both ends of the arc are included, giving 7 points a corner and 28 in all. The straight
    // sides are simply the gaps between one arc's last point and the next one's first.
    for (int i = 0; i <= ShapeTessellator::CornerSegments; ++i) {
      const float angle = start + static_cast<float>(i) / ShapeTessellator::CornerSegments * std::numbers::pi_v<float> / 2;
      polygon.push_back(centers[corner] + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
  }
  return polygon;
}

ConvexPolygon Ellipse(Vector2 size) {
  ConvexPolygon polygon;
  const Vector2 center = size / 2;
  for (int i = 0; i < ShapeTessellator::CircleSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / ShapeTessellator::CircleSegments;
    // The centre's coordinates double as the two radii, since the shape spans from 0 to its size.
    polygon.push_back({center.x + std::cos(angle) * center.x, center.y + std::sin(angle) * center.y});
  }
  return polygon;
}
}  // namespace

std::vector<ConvexPolygon> ShapeTessellator::Shape(UI::ImageShape shape, Vector2 size, float cornerRadius) {
  const float w = size.x;
  const float h = size.y;
  switch (shape) {
    case UI::ImageShape::RoundedRectangle:
      return {RoundedBox(size, cornerRadius)};
    case UI::ImageShape::Circle:
      return {Ellipse(size)};
    case UI::ImageShape::Plus: {
      // Three pieces that do not overlap, so a translucent plus stays even.
      const float t = std::min(w, h) * 0.3f;
      // On a 100 by 100 element the bar is 30 thick and starts at 35. The upright takes the full
      // height, and the side pieces stop at its edges.
      const float x0 = (w - t) / 2, y0 = (h - t) / 2;
      return {Box(x0, 0, x0 + t, h), Box(0, y0, x0, y0 + t), Box(x0 + t, y0, w, y0 + t)};
    }
    case UI::ImageShape::Arrow:
      // The stem ends where the head begins, at 0.55 of the height, so the two share an edge
      // without overlapping.
      return {Box(w * 0.32f, 0, w * 0.68f, h * 0.55f), {{0, h * 0.55f}, {w, h * 0.55f}, {w / 2, h}}};
    case UI::ImageShape::Rectangle:
      break;
  }
  // Reached by a plain rectangle, and by any value the switch does not name.
  return {Box(0, 0, w, h)};
}

// Walks the edges in order, keeping each corner on the inner side and adding a point where an edge
// crosses the line. The order of the corners, and so the winding, is preserved. An empty polygon
// gives an empty result.
ConvexPolygon ShapeTessellator::ClipHalfPlane(const ConvexPolygon& polygon, Vector2 origin, Vector2 normal) {
  ConvexPolygon kept;
  const auto side = [&](Vector2 p) { return (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y; };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    const float sa = side(a);
    const float sb = side(b);
    if (sa >= 0) kept.push_back(a);
    // The signs differ here, so the divisor cannot be zero. With sa = 3 and sb = -1 the new point
    // lies 3/4 of the way from a to b.
    if ((sa >= 0) != (sb >= 0)) kept.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return kept;
}

std::vector<ConvexPolygon> ShapeTessellator::Fill(const std::vector<ConvexPolygon>& polygons, UI::FillMethod method,
                                                  float amount, Vector2 size) {
  const float share = std::clamp(amount, 0.0f, 1.0f);
  std::vector<ConvexPolygon> filled;
  const auto keep = [&](ConvexPolygon polygon) {
    // A cut can leave nothing, or just a point or an edge; those make no triangle and are dropped.
    if (polygon.size() >= 3) filled.push_back(std::move(polygon));
  };
  if (share <= 0) return filled;
  for (const ConvexPolygon& polygon : polygons) {
    switch (method) {
      case UI::FillMethod::Horizontal:
        // The normal points left, so what lies left of the line stays: at a share of 0.25 and a
        // width of 200, x up to 50.
        keep(ClipHalfPlane(polygon, {size.x * share, 0}, {-1, 0}));
        break;
      case UI::FillMethod::Vertical:
        keep(ClipHalfPlane(polygon, {0, size.y * share}, {0, -1}));
        break;
      case UI::FillMethod::Radial360: {
        // A full turn needs no cut, and the polygon stays in one piece.
        if (share >= 1) {
          keep(polygon);
          break;
        }
        // A sweep of more than half a turn is not convex: cut it into two wedges.
        const Vector2 center = size / 2;
        const float sweep = share * 2 * std::numbers::pi_v<float>;
        const auto direction = [](float clockwiseFromTop) {
          // Sine and cosine trade places so that 0 points up and a quarter turn points right,
          // running clockwise.
          return Vector2(std::sin(clockwiseFromTop), std::cos(clockwiseFromTop));
        };
        const float half = std::numbers::pi_v<float>;
        // A share of 0.75 sweeps 270 degrees, cut into wedges of 0 to 180 and 180 to 270. A
        // quarter share is one wedge: right of the centre and above it.
        for (float from = 0; from < sweep; from += half) {
          const float to = std::min(sweep, from + half);
          const Vector2 a = direction(from);
          const Vector2 b = direction(to);
          // Inside a clockwise wedge: right of its first edge and left of its last.
          const ConvexPolygon afterStart = ClipHalfPlane(polygon, center, {a.y, -a.x});
          keep(ClipHalfPlane(afterStart, center, {-b.y, b.x}));
        }
        break;
      }
    }
  }
  return filled;
}

// Each polygon of n corners gives n - 2 triangles, so a 40-point circle gives 38. They keep the
// polygon's winding.
std::vector<Vector2> ShapeTessellator::Triangles(const std::vector<ConvexPolygon>& polygons) {
  std::vector<Vector2> triangles;
  for (const ConvexPolygon& polygon : polygons)
    for (size_t i = 1; i + 1 < polygon.size(); ++i) triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
  return triangles;
}

}  // namespace Engine::Render

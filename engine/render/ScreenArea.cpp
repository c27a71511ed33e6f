/*
 * Works out which pixels a set of shapes can touch, and how to split them into parts to draw.
 * ScreenArea projects points and keeps their extremes in normalised device coordinates until Rect
 * turns them into a pixel rectangle. Once a point cannot be placed, the whole screen is the answer
 * and later points are ignored. ScreenParts then holds such rectangles, leaving empty ones out.
 */
#include "engine/render/ScreenArea.h"

#include <cmath>

namespace Engine::Render {
namespace {
// Nearer to the eye than this, a point's place on the screen runs off to infinity.
constexpr float NearestDepth = 1e-4f;
}  // namespace

ScreenRect Union(const ScreenRect& one, const ScreenRect& other) {
  // An empty rectangle still has coordinates, which would stretch the result if they took part.
  if (one.Empty()) return other;
  if (other.Empty()) return one;
  return {std::min(one.left, other.left), std::min(one.bottom, other.bottom), std::max(one.right, other.right),
          std::max(one.top, other.top)};
}

ScreenRect Intersection(const ScreenRect& one, const ScreenRect& other) {
  const ScreenRect both{std::max(one.left, other.left), std::max(one.bottom, other.bottom),
                        std::min(one.right, other.right), std::min(one.top, other.top)};
  // Every empty result becomes the same all-zero rectangle, so that == treats two of them as
  // equal.
  return both.Empty() ? ScreenRect{} : both;
}

ScreenParts ScreenParts::One(const ScreenRect& rect) {
  ScreenParts parts;
  if (!rect.Empty()) parts.rects[parts.count++] = rect;
  return parts;
}

ScreenParts ScreenParts::OneOrTwo(const ScreenRect& one, const ScreenRect& other, int width, int height) {
  // Drawing the list a second time costs about what an eighth of the screen's
  // pixels do.
  const int worthASecondPart = width * height / 8;
  const ScreenRect both = Union(one, other);
  // Weighs the pixels that one rectangle round both would add. Two 100 by 100 squares in opposite
  // corners of an 800 by 600 screen add 480000 - 20000 = 460000, well over the limit of 60000, so
  // they stay apart. Overlapping pixels are subtracted twice, which favours a single part.
  if (one.Empty() || other.Empty() || both.Area() - one.Area() - other.Area() < worthASecondPart) return One(both);
  ScreenParts parts;
  parts.rects = {one, other};
  parts.count = 2;
  return parts;
}

int ScreenParts::Area() const {
  int area = 0;
  for (const ScreenRect& rect : Rects()) area += rect.Area();
  return area;
}

void ScreenArea::AddPoint(const Matrix4x4& toClip, Vector3 point) {
  if (_everything) return;
  const auto row = [&](int r) {
    return toClip.At(r, 0) * point.x + toClip.At(r, 1) * point.y + toClip.At(r, 2) * point.z + toClip.At(r, 3);
  };
  const float w = row(3);
  // Written as a negated test so that a NaN also counts as not placeable.
  if (!(w > NearestDepth)) {
    _everything = true;
    return;
  }
  const float x = row(0) / w;
  const float y = row(1) / w;
  _minX = std::min(_minX, x);
  _maxX = std::max(_maxX, x);
  _minY = std::min(_minY, y);
  _maxY = std::max(_maxY, y);
  _any = true;
}

void ScreenArea::AddSphere(const Matrix4x4& toClip, const Sphere& sphere) {
  if (sphere.radius < 0) return;
  // The cube's corners enclose the ball, so their projections bound it as long as all lie in front
  // of the eye; AddPoint covers the other case.
  const float r = sphere.radius;
  for (float x : {-r, r})
    for (float y : {-r, r})
      for (float z : {-r, r}) AddPoint(toClip, sphere.centre + Vector3(x, y, z));
}

ScreenRect ScreenArea::Rect() const {
  if (_everything) return ScreenRect::Whole(_width, _height);
  if (!_any) return {};
  // Far off the screen the figures are clamped before they become pixels, so no integer overflows.
  const auto pixel = [](float ndc, int size) {
    // Maps -1..1 onto 0..size. The clamp to -2..2 keeps results between -0.5 and 1.5 times the
    // size, still outside the screen for shapes that are.
    return (std::clamp(ndc, -2.0f, 2.0f) * 0.5f + 0.5f) * static_cast<float>(size);
  };
  // Rounds outwards, then adds the spare pixel: on a width of 800, x from -0.5 to 0.5 gives 200 to
  // 600, widened to 199 and 601.
  ScreenRect rect{static_cast<int>(std::floor(pixel(_minX, _width))) - 1,
                  static_cast<int>(std::floor(pixel(_minY, _height))) - 1,
                  static_cast<int>(std::ceil(pixel(_maxX, _width))) + 1,
                  static_cast<int>(std::ceil(pixel(_maxY, _height))) + 1};
  // A shape far off one side has both its edges clamped to the same border, which leaves an empty
  // rectangle.
  rect.left = std::clamp(rect.left, 0, _width);
  rect.right = std::clamp(rect.right, 0, _width);
  rect.bottom = std::clamp(rect.bottom, 0, _height);
  rect.top = std::clamp(rect.top, 0, _height);
  return rect;
}

}  // namespace Engine::Render

#pragma once
// Rectangles of pixels, and the one that holds everything a set of shapes
// can cover once projected onto the screen.
#include <algorithm>
#include <array>
#include <span>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace Engine::Render {

// Pixels from `left` up to `right` and `bottom` up to `top` (GL's rows run bottom up).
struct ScreenRect {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  static ScreenRect Whole(int width, int height) { return {0, 0, width, height}; }
  bool Empty() const { return right <= left || top <= bottom; }
  int Area() const { return Empty() ? 0 : (right - left) * (top - bottom); }
  bool operator==(const ScreenRect&) const = default;
};

// The smallest rectangle holding both.
ScreenRect Union(const ScreenRect& one, const ScreenRect& other);
// The pixels in both; empty when they do not meet.
ScreenRect Intersection(const ScreenRect& one, const ScreenRect& other);

// The parts of the screen a frame draws: none, one rectangle, or two drawn
// one after the other where one round both would hold many pixels that
// neither needs (the fight in the middle and a bar at the top, say): each
// part costs setting the whole list up again, so two go out only when that
// saves a good share of the screen.
struct ScreenParts {
  std::array<ScreenRect, 2> rects{};
  int count = 0;

  static ScreenParts One(const ScreenRect& rect);
  static ScreenParts OneOrTwo(const ScreenRect& one, const ScreenRect& other, int width, int height);
  std::span<const ScreenRect> Rects() const { return {rects.data(), static_cast<size_t>(count)}; }
  bool Empty() const { return count == 0; }
  int Area() const;
  bool operator==(const ScreenParts&) const = default;
};

// A ball in the world that holds everything a shape draws; a negative radius
// when it draws nothing.
struct Sphere {
  Vector3 centre;
  float radius = -1;
  bool operator==(const Sphere&) const = default;
};

// Grows to hold each point and ball added, as the screen of `width` by
// `height` pixels shows them through the clip transform given with them. A
// point at or behind the eye cannot be placed on the screen: the area then
// spreads over all of it.
class ScreenArea {
 public:
  ScreenArea(int width, int height) : _width(width), _height(height) {}

  void AddPoint(const Matrix4x4& toClip, Vector3 point);
  // The eight corners of the cube round the ball.
  void AddSphere(const Matrix4x4& toClip, const Sphere& sphere);
  void AddEverything() { _everything = true; }
  bool Everything() const { return _everything; }
  // The pixels, widened by a pixel on every side and kept on the screen.
  ScreenRect Rect() const;

 private:
  int _width;
  int _height;
  bool _everything = false;
  // In normalised device coordinates.
  float _minX = 1, _minY = 1, _maxX = -1, _maxY = -1;
  bool _any = false;
};

}  // namespace Engine::Render

/*
 * Fits a set of world points into a rectangle of the screen by moving the camera without turning
 * it. Update compares the screen size with the one last framed and calls Frame when they differ.
 * Frame measures the points with ExtentOnScreen, compares the result with FreeArea and shifts the
 * camera, then measures again, because under perspective near and far points shift by different
 * amounts.
 */
#include "game/board/BoardFraming.h"

#include <algorithm>
#include <limits>

#include "engine/core/Screen.h"

namespace Vantor::Merge {
namespace {

// A few steps are enough for the fit to settle well below a pixel.
constexpr int FittingSteps = 24;

}  // namespace

void BoardFraming::Update() {
  if (Engine::Screen::Width() != _framedWidth || Engine::Screen::Height() != _framedHeight) Frame();
}

Engine::Rect BoardFraming::FreeArea() const {
  const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
  const auto width = static_cast<float>(Engine::Screen::Width());
  const auto height = static_cast<float>(Engine::Screen::Height());
  const float side = _sideMargin * scale;
  const float bottom = _bottomMargin * scale;
  const float top = _topMargin * scale;
  // The floor of one pixel keeps the fit ratios positive when the margins exceed the screen. Width
  // 1080, side margin 20 and scale 2 give x = 40 and width 1000.
  return {side, bottom, std::max(1.0f, width - 2 * side), std::max(1.0f, height - bottom - top)};
}

Engine::Rect BoardFraming::ExtentOnScreen() const {
  Engine::Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Engine::Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Engine::Vector3& point : _extent) {
    const Engine::Vector3 screen = _camera->WorldToScreenPoint(point);
    low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
    high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void BoardFraming::Frame() {
  // Recorded before the checks, so Update does not repeat a call that returned early until the
  // size changes again.
  _framedWidth = Engine::Screen::Width();
  _framedHeight = Engine::Screen::Height();
  if (!_camera || _extent.empty() || _framedHeight <= 0) return;
  Engine::Vector3 centre;
  for (const Engine::Vector3& point : _extent) centre = centre + point;
  centre = centre * (1.0f / static_cast<float>(_extent.size()));

  Engine::Transform& eye = _camera->transform();
  const Engine::Rect free = FreeArea();
  for (int step = 0; step < FittingSteps; ++step) {
    const Engine::Rect seen = ExtentOnScreen();
    // Points on one vertical or horizontal line have no width or height to divide by below.
    if (seen.width <= 0 || seen.height <= 0) return;
    const float depth = Engine::Vector3::Dot(centre - eye.Position(), eye.Forward());
    // Moving the camera sideways by a world length moves the picture the other way by that length in pixels.
    const float worldPerPixel = _camera->FrustumHeightAt(depth) / static_cast<float>(_framedHeight);
    const Engine::Vector2 off = free.Center() - seen.Center();
    // The smaller ratio wins, so both dimensions fit. With depth 10 and grow 2 the camera advances
    // 10 - 10 / 2 = 5, and at half the distance the picture is twice as large; grow 0.5 moves it
    // back by 10.
    const float grow = std::min(free.width / seen.width, free.height / seen.height);
    eye.SetPosition(eye.Position() - eye.Right() * (off.x * worldPerPixel) - eye.Up() * (off.y * worldPerPixel) +
                    eye.Forward() * (depth - depth / grow));
  }
}

}  // namespace Vantor::Merge

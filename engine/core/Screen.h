#pragma once
// Size of the screen in pixels. Headless runs use a fixed portrait size; the
// window updates it when it is resized.
namespace Engine {

struct ScreenState {
  static constexpr int DefaultWidth = 1080;
  static constexpr int DefaultHeight = 1920;
  int width = DefaultWidth;
  int height = DefaultHeight;
};

class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace Engine

#pragma once
// Pixels of the frame in the bound framebuffer, and writing them to PNG.
// Rows run bottom to top, as the screen's pointer coordinates do.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine::Platform {

struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // bottom row first

  // (x, y) from the bottom-left corner.
  Color At(int x, int y) const;
  // Writes a PNG with the top row first; throws std::runtime_error if it cannot.
  void SavePng(const std::string& path) const;
};

class ScreenCapture {
 public:
  // Reads the colour of the framebuffer bound for reading; call before Present.
  static FramePixels Read(int width, int height);
};

}  // namespace Engine::Platform

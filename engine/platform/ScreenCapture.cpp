/*
 * Copies the bound framebuffer's colour into memory, four bytes a pixel, for looking up single
 * pixels or saving. The rows stay in GL's order there; only saving turns them over.
 */
#include "engine/platform/ScreenCapture.h"

#include <stb_image_write.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <filesystem>
#include <stdexcept>

namespace Engine::Platform {

Color FramePixels::At(int x, int y) const {
  // In a frame 540 wide, (2, 1) starts at byte (540 + 2) * 4 = 2168. The caller keeps x and y
  // inside the frame.
  const size_t index = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[index] / 255.0f, rgba[index + 1] / 255.0f, rgba[index + 2] / 255.0f, rgba[index + 3] / 255.0f};
}

void FramePixels::SavePng(const std::string& path) const {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  // GL rows run bottom up; PNG rows top down.
  stbi_flip_vertically_on_write(1);
  const int written = stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
  // The flip setting is global to the library, so it is put back even when writing failed.
  stbi_flip_vertically_on_write(0);
  if (written == 0) throw std::runtime_error("Cannot write the screenshot " + path);
}

FramePixels ScreenCapture::Read(int width, int height) {
  FramePixels pixels{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  // Rows must follow each other without padding, as At and SavePng count on width * 4 bytes a row.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  return pixels;
}

}  // namespace Engine::Platform

#pragma once
// A current OpenGL 3.3 core context and the framebuffer frames are drawn into:
// a window's back buffer or an offscreen target.
#include <stdexcept>
#include <string>

namespace Engine::Platform {

// No context of the asked kind can be made here (no display, no EGL platform...).
class GraphicsUnavailableError : public std::runtime_error {
 public:
  explicit GraphicsUnavailableError(const std::string& reason) : std::runtime_error(reason) {}
};

class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;
  // Size of the drawing target in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Binds the drawing target as the framebuffer for drawing and reading.
  virtual void BindTarget() = 0;
  // Shows the finished frame (a swap for a window; nothing offscreen).
  virtual void Present() = 0;
};

}  // namespace Engine::Platform

#pragma once
// A current OpenGL 3.3 core context and the framebuffer frames are drawn into:
// a window's back buffer or an offscreen target.
#include <stdexcept>
#include <string>

#include "engine/render/RenderTarget.h"

namespace Engine::Platform {

// No context of the asked kind can be made here (no display, no EGL platform...).
class GraphicsUnavailableError : public std::runtime_error {
 public:
  explicit GraphicsUnavailableError(const std::string& reason) : std::runtime_error(reason) {}
};

class GraphicsContext : public Render::RenderTarget {
 public:
  // Shows the finished frame (a swap for a window; offscreen, waits for it to be drawn).
  virtual void Present() = 0;
  // Makes the finished frame the one pixels are read from (a multisampled
  // target is resolved first).
  virtual void BindForReading() { BindTarget(); }
};

}  // namespace Engine::Platform

#pragma once
// Where frames are drawn: a window's back buffer or an offscreen framebuffer,
// made current by the platform layer.
#include "engine/render/ScreenArea.h"

namespace Engine::Render {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  // Size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Binds the target as the framebuffer for drawing and reading.
  virtual void BindTarget() = 0;
  // After each frame: the part of the target the frame drew (the rest keeps
  // the pixels it had).
  virtual void MarkDrawn(const ScreenRect& area) = 0;
};

}  // namespace Engine::Render

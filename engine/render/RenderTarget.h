#pragma once
// Where frames are drawn: a window's back buffer or an offscreen framebuffer,
// made current by the platform layer.
namespace Engine::Render {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  // Size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Binds the target as the framebuffer for drawing and reading.
  virtual void BindTarget() = 0;
};

}  // namespace Engine::Render

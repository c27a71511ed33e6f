#pragma once
// An OpenGL context with no window and no X server: EGL on Mesa's surfaceless
// platform, drawing into a framebuffer object. Serves CI renders and
// screenshots on machines without a display.
#include <memory>

#include "engine/platform/GraphicsContext.h"

namespace Engine::Platform {

class OffscreenContext : public GraphicsContext {
 public:
  // Throws GraphicsUnavailableError when EGL's surfaceless platform is missing.
  OffscreenContext(int width, int height);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void BindTarget() override;
  // Waits until the frame is drawn, as a window's swap would: without it the
  // driver queues frame after frame and its memory grows without end.
  void Present() override;
  void Resize(int width, int height);

 private:
  struct Egl;
  void CreateTarget();
  void DeleteTarget();

  std::unique_ptr<Egl> _egl;
  int _width;
  int _height;
  unsigned _framebuffer = 0;
  unsigned _colorBuffer = 0;
  unsigned _depthBuffer = 0;
};

}  // namespace Engine::Platform

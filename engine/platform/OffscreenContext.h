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
  // With more than one sample a frame is drawn multisampled (smooth edges) and
  // resolved when it is read.
  OffscreenContext(int width, int height, int samples = 1);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void BindTarget() override;
  // Waits until the frame is drawn, as a window's swap would: without it the
  // driver queues frame after frame and its memory grows without end.
  void Present() override;
  void BindForReading() override;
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
  int _samples = 1;
  // The single-sampled copy a multisampled frame is resolved into.
  unsigned _resolveFramebuffer = 0;
  unsigned _resolveColorBuffer = 0;
};

}  // namespace Engine::Platform

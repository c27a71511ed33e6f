#pragma once
// An OpenGL context with no window and no X server: EGL on Mesa's surfaceless
// platform, drawing into a framebuffer object. Serves CI renders and
// screenshots on machines without a display.
#include <memory>

#include "engine/platform/FrameTarget.h"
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

  int Width() const override { return _frame->Width(); }
  int Height() const override { return _frame->Height(); }
  void BindTarget() override;
  void MarkDrawn(const Render::ScreenRect& area) override { _frame->MarkDrawn(area); }
  // Waits until the frame is drawn, as a window's swap would: without it the
  // driver queues frame after frame and its memory grows without end.
  void Present() override;
  void BindForReading() override;
  void Resize(int width, int height);

 private:
  struct Egl;

  std::unique_ptr<Egl> _egl;
  int _samples;
  std::unique_ptr<FrameTarget> _frame;  // after the context, so that it goes first
};

}  // namespace Engine::Platform

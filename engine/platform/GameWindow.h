#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait by
// default and resizable. Frames are drawn into a framebuffer of the game's
// own, multisampled, which keeps its pixels; presenting copies it into the
// window's back buffer and swaps.
#include <memory>
#include <string>

#include "engine/platform/FrameTarget.h"
#include "engine/platform/GraphicsContext.h"

namespace Engine::Platform {

struct WindowOptions {
  std::string title = "mergesiege";
  int width = 540;
  int height = 960;
  bool vsync = false;  // frame pacing is the host's job; vsync would fight it
  // Samples per pixel: above 1, edges are smoothed by multisampling (offscreen too).
  int samples = 2;
};

class GameWindow : public GraphicsContext {
 public:
  // Throws GraphicsUnavailableError when no window or context can be made.
  explicit GameWindow(const WindowOptions& options = {});
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  int Width() const override;
  int Height() const override;
  void BindTarget() override;
  void MarkDrawn(const Render::ScreenRect& area) override { _frame->MarkDrawn(area); }
  void Present() override;
  void BindForReading() override;
  // Drawable pixels per window point on each axis (above 1 on high-density screens).
  float PixelsPerPointX() const;
  float PixelsPerPointY() const;

 private:
  void* _window = nullptr;   // SDL_Window
  void* _context = nullptr;  // SDL_GLContext
  int _samples;
  std::unique_ptr<FrameTarget> _frame;  // made again when the drawable's size changes
};

}  // namespace Engine::Platform

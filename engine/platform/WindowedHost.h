#pragma once
// Runs an engine runtime in a window (or offscreen through EGL) until it
// quits: events, a frame of real time, drawing, presenting, pacing; sound
// goes to the sound card.
//
// Usage, after the runtime has its scenes and has opened the first one:
//   Engine::Platform::HostOptions options;
//   options.offscreen = !Engine::Platform::Display::IsAvailable();
//   options.screenshotPath = "shot.png";   // optional: capture and quit...
//   options.screenshotSeconds = 2.5;       // ...at this much game time
//   return Engine::Platform::WindowedHost(runtime, options).Run();
// Offscreen runs step a fixed 1/60 s per frame, so their screenshots repeat
// exactly; windowed runs step real time, clamped to FramePacer::MaxFrameTime.
// Each frame is finished before the next begins, offscreen too, so frames
// never queue up in the driver.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/GameWindow.h"

namespace Engine {
class Runtime;
}

namespace Engine::Render {
class RenderService;
}

namespace Engine::Platform {

class EventPump;

struct HostOptions {
  bool offscreen = false;
  WindowOptions window;
  std::string screenshotPath;  // empty: no screenshot
  double screenshotSeconds = 0;
  std::optional<long> screenshotFrames;  // instead of the seconds: after this many frames (at least one)
  // Windowed runs play the audio system through the sound card (or silently
  // through SDL's dummy driver); offscreen runs keep the runtime's output.
  bool soundCard = true;
};

class WindowedHost {
 public:
  static constexpr float OffscreenFrameTime = 1.0f / 60.0f;

  // Throws GraphicsUnavailableError when neither the window nor the offscreen
  // context can be made, std::runtime_error when the font is missing.
  WindowedHost(Runtime& runtime, HostOptions options);
  ~WindowedHost();
  WindowedHost(const WindowedHost&) = delete;
  WindowedHost& operator=(const WindowedHost&) = delete;

  static constexpr int ScreenshotMissedExitCode = 3;

  // Frames until the runtime has quit or the screenshot is written; the exit
  // code: 0, or ScreenshotMissedExitCode (logged) when the game quit before
  // its screenshot was due.
  int Run();

 private:
  bool ScreenshotDue() const;
  // Writes the screenshot that ends the run.
  void TakeScreenshot();
  void ReleaseGraphics();

  Runtime& _runtime;
  HostOptions _options;
  std::unique_ptr<GraphicsContext> _context;
  std::unique_ptr<EventPump> _events;
  Render::RenderService& _render;
  FramePacer _pacer;
};

}  // namespace Engine::Platform

#include "engine/platform/WindowedHost.h"

#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/capture/ScreenCaptureService.h"
#include "engine/core/Debug.h"
#include "engine/platform/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/RenderService.h"

namespace Engine::Platform {

WindowedHost::WindowedHost(Runtime& runtime, HostOptions options)
    : _runtime(runtime), _options(std::move(options)), _render(runtime.Service<Render::RenderService>()) {
  if (_options.offscreen) {
    _context = std::make_unique<OffscreenContext>(_options.window.width, _options.window.height, _options.window.samples);
  } else {
    auto window = std::make_unique<GameWindow>(_options.window);
    _events = std::make_unique<EventPump>(runtime, *window);
    _context = std::move(window);
  }
  Screen::SetSize(_context->Width(), _context->Height());
  _render.Attach(*_context);
  // The game's own screenshot button writes what was just drawn.
  runtime.Service<ScreenCaptureService>().SetCapture([this](const std::string& path) {
    _context->BindForReading();
    ScreenCapture::Read(_context->Width(), _context->Height()).SavePng(path);
  });
  if (!_options.offscreen && _options.soundCard)
    runtime.Service<AudioSystem>().SetOutput(std::make_unique<AudioDevice>());
}

WindowedHost::~WindowedHost() { ReleaseGraphics(); }

void WindowedHost::ReleaseGraphics() {
  // The renderer's GL objects go while their context is still there.
  _render.Detach();
  _events.reset();
  _context.reset();
}

bool WindowedHost::ScreenshotDue() const {
  if (_options.screenshotPath.empty()) return false;
  const auto& time = _runtime.TimeData();
  if (_options.screenshotFrames) return static_cast<long>(time.frameCount) >= *_options.screenshotFrames;
  return time.unscaledTime + 1e-9 >= _options.screenshotSeconds;
}

void WindowedHost::TakeScreenshot() {
  _context->BindForReading();
  const FramePixels pixels = ScreenCapture::Read(_context->Width(), _context->Height());
  // The run ends with this picture: the renderer, the frame's buffers and the driver's state
  // are let go first, so that encoding the picture does not come on top of them.
  ReleaseGraphics();
  pixels.SavePng(_options.screenshotPath);
  Debug::Log("Screenshot written to " + _options.screenshotPath);
}

int WindowedHost::Run() {
  auto lastInput = std::chrono::steady_clock::now();
  while (!_runtime.HasQuit()) {
    if (_events && _events->Pump()) lastInput = std::chrono::steady_clock::now();
    // Uncovered, the window shows the kept frame again.
    const bool exposed = _events && _events->TakeExposed();
    const float delta = _options.offscreen ? OffscreenFrameTime : _pacer.NextDelta();
    _runtime.Frame(delta);
    if (_runtime.HasQuit()) break;
    if (ScreenshotDue()) {
      TakeScreenshot();
      _runtime.Shutdown();
      return 0;
    }
    // A frame not drawn again is still on the screen.
    if (_render.LastFrameDrawn() || exposed) _context->Present();
    if (!_options.offscreen) {
      // Any event cuts an idle wait short; the full rate still spaces the frames that follow.
      const double sinceInput = std::chrono::duration<double>(std::chrono::steady_clock::now() - lastInput).count();
      EventPump::WaitForEvent(_pacer.Remaining(FramePacer::RateFor(_runtime.TargetFrameRate(),
                                                                    _runtime.IdleFrameRate(), sinceInput)));
      _pacer.Wait(_runtime.TargetFrameRate());
    }
  }
  if (_options.screenshotPath.empty()) return 0;
  Debug::LogError("The game quit before its screenshot was due: " + _options.screenshotPath + " was not written");
  return ScreenshotMissedExitCode;
}

}  // namespace Engine::Platform

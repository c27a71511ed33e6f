#pragma once
// Screenshots requested by the game, written at the render step of the frame
// in which they were asked for, once that frame has been drawn. Only a host
// with a screen can fill them: it hands the service its capture once, after
// its renderer has hooked into the runtime, e.g.
//   runtime.Service<Engine::ScreenCaptureService>().SetCapture(
//       [this](const std::string& path) { _context->BindTarget(); ScreenCapture::Read(w, h).SavePng(path); });
// Without one (headless runs) every request is refused and logged.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

class ScreenCaptureService {
 public:
  // Writes the frame just drawn to a PNG file; throws std::runtime_error when it cannot.
  using Capture = std::function<void(const std::string& path)>;

  explicit ScreenCaptureService(Runtime& runtime);

  // Requests after this are served at the render step, after the drawing
  // hooked in before this call.
  void SetCapture(Capture capture);
  bool CanCapture() const { return static_cast<bool>(_capture); }

  // Queues a screenshot of this frame to `path` (its folder is made when it is
  // written). False, and a warning in the log, when no screen can be captured.
  bool CaptureScreenshot(const std::string& path);
  size_t PendingCount() const { return _pending.size(); }

 private:
  void WritePending();

  Runtime& _runtime;
  Capture _capture;
  std::vector<std::string> _pending;
};

}  // namespace Engine

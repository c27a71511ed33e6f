/*
 * Queues requested paths and empties the queue from a render hook, saving each through the host's
 * capture function. A capture has to be set before the first request is accepted; while one is
 * set, another SetCapture swaps the function without adding a second hook.
 */
#include "engine/capture/ScreenCaptureService.h"

#include <exception>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

ScreenCaptureService::ScreenCaptureService(Runtime& runtime) : _runtime(runtime) {}

void ScreenCaptureService::SetCapture(Capture capture) {
  // Hooking in here rather than at construction puts the write after the
  // renderer's drawing, whichever of the two services was made first.
  if (!_capture) _runtime.Hooks().render.push_back([this] { WritePending(); });
  _capture = std::move(capture);
}

bool ScreenCaptureService::CaptureScreenshot(const std::string& path) {
  if (!_capture) {
    Debug::LogWarning("No screen can be captured (no window or offscreen renderer): screenshot " + path +
                      " not written");
    return false;
  }
  _pending.push_back(path);
  return true;
}

void ScreenCaptureService::WritePending() {
  // Taken out of the queue before any is written, so a request made meanwhile waits for the next
  // render step.
  const std::vector<std::string> requests = std::move(_pending);
  _pending.clear();
  for (const std::string& path : requests) {
    // Caught for each path, so one that fails does not stop the rest.
    try {
      const std::filesystem::path folder = std::filesystem::path(path).parent_path();
      if (!folder.empty()) std::filesystem::create_directories(folder);
      _capture(path);
      Debug::Log("Screenshot written to " + path);
    } catch (const std::exception& error) {
      Debug::LogError("Screenshot " + path + " could not be written: " + error.what());
    }
  }
}

}  // namespace Engine

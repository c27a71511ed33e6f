#include "app/HeadlessLoop.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace {
constexpr float FrameTime = 1.0f / 60.0f;
}

int RunHeadless(Engine::Runtime& runtime, const GameOptions& options) {
  Engine::Debug::Log(fmt::format("Running headless at a fixed {:.4f} s per frame", FrameTime));
  long frame = 0;
  bool quitAsked = false;
  while (!runtime.HasQuit()) {
    const bool timeIsUp = (options.frames && frame >= *options.frames) ||
                          (options.seconds && runtime.TimeData().unscaledTime + 1e-9 >= *options.seconds);
    if (timeIsUp && !quitAsked) {
      Engine::Debug::Log(fmt::format("Quitting after {} frames ({:.2f} s)", frame, runtime.TimeData().unscaledTime));
      Engine::Application::Quit();
      quitAsked = true;
    }
    runtime.Frame(FrameTime);
    ++frame;
  }
  Engine::Debug::Log("Shut down cleanly");
  return 0;
}

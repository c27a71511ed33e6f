#include "app/RunLimit.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

void InstallRunLimit(Engine::Runtime& runtime, const GameOptions& options) {
  if (!options.frames && !options.seconds) return;
  // A screenshot run ends when its frame, at --seconds or after --frames, is captured.
  if (!options.screenshot.empty()) return;
  runtime.Hooks().input.push_back([&runtime, frames = options.frames, seconds = options.seconds] {
    const auto& time = runtime.TimeData();
    // The hook runs at the start of a frame: the frames before this one have run.
    const bool due = (frames && static_cast<long>(time.frameCount) > *frames) ||
                     (seconds && time.unscaledTime > *seconds + time.unscaledDeltaTime * 0.5);
    if (!due || runtime.QuitRequested()) return;
    Engine::Debug::Log(fmt::format("Quitting after {} frames ({:.2f} s)", time.frameCount - 1,
                                   time.unscaledTime - time.unscaledDeltaTime));
    Engine::Application::Quit();
  });
}

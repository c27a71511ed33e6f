/*
 * Decides whether the game is drawn and, if so, runs it through the platform's windowed host. The
 * two functions ask the same questions of the options and the display, so a run sent here for a
 * screenshot alone is drawn offscreen.
 */
#include "app/WindowedLoop.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

#ifdef MERGESIEGE_WINDOWED
#include "engine/platform/Display.h"
#include "engine/platform/WindowedHost.h"
#endif

namespace {
constexpr int CannotShowExitCode = 3;
}

bool ShouldOpenWindow(const GameOptions& options) {
  // Tested before the build and headless checks, so a build without a renderer still reaches
  // RunWindowed, which reports the screenshot as impossible and returns 3.
  if (!options.screenshot.empty()) return true;
#ifdef MERGESIEGE_WINDOWED
  if (options.headless) return false;
  if (Engine::Platform::Display::IsAvailable()) return true;
  Engine::Debug::Log("No display found (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
  return false;
#else
  if (!options.headless) Engine::Debug::Log("This build has no window: running headless");
  return false;
#endif
}

int RunWindowed(Engine::Runtime& runtime, const GameOptions& options) {
#ifdef MERGESIEGE_WINDOWED
  Engine::Platform::HostOptions host;
  host.offscreen = options.headless || !Engine::Platform::Display::IsAvailable();
  if (options.windowSize) {
    host.window.width = options.windowSize->width;
    host.window.height = options.windowSize->height;
  }
  if (!options.screenshot.empty()) {
    host.screenshotPath = options.screenshot;
    // Without a given number of seconds the host gets 1.0; the frame count is passed on as it
    // stands.
    host.screenshotSeconds = options.seconds.value_or(1.0);
    host.screenshotFrames = options.frames;
  }
  try {
    return Engine::Platform::WindowedHost(runtime, host).Run();
  } catch (const std::exception& error) {
    Engine::Debug::LogError(fmt::format("Cannot show the game: {}", error.what()));
    return CannotShowExitCode;
  }
#else
  (void)runtime;
  Engine::Debug::LogError(
      fmt::format("This build cannot draw (it has no renderer): the screenshot {} cannot be taken", options.screenshot));
  return CannotShowExitCode;
#endif
}

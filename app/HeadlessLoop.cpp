/*
 * Steps the runtime by the same 1/60 s each frame, without waiting for real time, until the
 * runtime reports that it has quit.
 */
#include "app/HeadlessLoop.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace {
constexpr float FrameTime = 1.0f / 60.0f;
}

int RunHeadless(Engine::Runtime& runtime) {
  Engine::Debug::Log(fmt::format("Running headless at a fixed {:.4f} s per frame", FrameTime));
  while (!runtime.HasQuit()) runtime.Frame(FrameTime);
  Engine::Debug::Log("Shut down cleanly");
  return 0;
}

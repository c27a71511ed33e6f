#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Engine::Platform {

FramePacer::FramePacer() : _frameStart(Clock::now()), _previous(_frameStart) {}

float FramePacer::NextDelta() {
  const Clock::time_point now = Clock::now();
  const float delta = std::chrono::duration<float>(now - _previous).count();
  _previous = now;
  _frameStart = now;
  return std::clamp(delta, 0.0f, MaxFrameTime);
}

void FramePacer::Wait(int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate;
  const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  std::this_thread::sleep_until(_frameStart + frameLength);
}

}  // namespace Engine::Platform

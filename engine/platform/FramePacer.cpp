/*
 * Paces frames on a clock that never runs backwards. NextDelta marks the frame's start, and Wait
 * and Remaining count from that mark, so call it first in each frame.
 */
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
  // Time above the clamp is dropped, not carried over: a 0.25 s stall returns 0.1, and the next
  // delta counts from now.
  return std::clamp(delta, 0.0f, MaxFrameTime);
}

namespace {
std::chrono::steady_clock::duration FrameLength(int frameRate) {
  const int rate = frameRate > 0 ? frameRate : FramePacer::DefaultFrameRate;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
}
}  // namespace

// A frame that overran has its deadline in the past and does not sleep.
void FramePacer::Wait(int targetFrameRate) { std::this_thread::sleep_until(_frameStart + FrameLength(targetFrameRate)); }

std::chrono::milliseconds FramePacer::Remaining(int frameRate) const {
  const auto left = _frameStart + FrameLength(frameRate) - Clock::now();
  // Rounds down to whole milliseconds: 16.67 ms left gives 16.
  return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(left), std::chrono::milliseconds(0));
}

int FramePacer::RateFor(int targetFrameRate, int idleFrameRate, double secondsSinceInput) {
  // An idle rate of zero or less turns idling off.
  if (idleFrameRate > 0 && secondsSinceInput >= IdleAfterSeconds) return idleFrameRate;
  return targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate;
}

}  // namespace Engine::Platform

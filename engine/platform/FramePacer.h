#pragma once
// Measures real frame time and sleeps so frames come no faster than the
// engine's target frame rate (60 when the target is not positive, as on phones).
#include <chrono>

namespace Engine::Platform {

class FramePacer {
 public:
  static constexpr float MaxFrameTime = 0.1f;
  static constexpr int DefaultFrameRate = 60;  // a stall must not jump the game ahead

  FramePacer();
  // Real seconds since the previous call, clamped to MaxFrameTime.
  float NextDelta();
  // Sleeps for what is left of this frame's share of targetFrameRate.
  void Wait(int targetFrameRate);
  // What is left of this frame's share of a frame rate (zero once it is over).
  std::chrono::milliseconds Remaining(int frameRate) const;

  // Input this long ago or longer makes the window idle.
  static constexpr double IdleAfterSeconds = 3.0;
  // The rate to pace at: the target (DefaultFrameRate when not positive), or
  // the idle rate once the window has been idle, when there is one.
  static int RateFor(int targetFrameRate, int idleFrameRate, double secondsSinceInput);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _frameStart;
  Clock::time_point _previous;
};

}  // namespace Engine::Platform

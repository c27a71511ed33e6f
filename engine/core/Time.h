#pragma once
// Frame time of the running engine: scaled game time, unscaled (real) time,
// the time scale and the frame count.
#include <cstdint>

namespace Engine {

struct TimeState {
  double time = 0;              // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;      // real seconds since start, at the start of this frame
  float deltaTime = 0;          // scaled length of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  std::uint64_t frameCount = 0;
};

class Time {
 public:
  static double CurrentTime();
  static double UnscaledTime();
  static double RealtimeSinceStartup() { return UnscaledTime(); }
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t FrameCount();
};

}  // namespace Engine

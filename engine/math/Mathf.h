/*
 * Small scalar functions without state; the interpolating ones share Clamp01 to stay between their
 * ends.
 */
#pragma once
// Scalar helpers shared by the engine and the game.
#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// lo must not be greater than hi, as std::clamp requires.
inline float Clamp(float value, float lo, float hi) { return std::clamp(value, lo, hi); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero. The ends may run downwards: from 10 to 0, the
// value 4 gives -6 / -10 = 0.6.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// The tolerance is 1e-6 up to magnitude 1 and grows with the larger value above it: about 0.001 at
// 1000.
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

// Ken Perlin's improved noise in two dimensions, mapped to roughly [0, 1].
float PerlinNoise(float x, float y);

}  // namespace Engine::Mathf

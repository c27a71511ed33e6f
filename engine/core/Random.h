#pragma once
// The engine's seeded random generator; the same seed gives the same game.
#include <cstdint>
#include <random>

namespace Engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : _engine(seed) {}
  void Seed(std::uint64_t seed) { _engine.seed(seed); }
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 _engine;
};

// Static access to the running engine's generator.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();
};

}  // namespace Engine

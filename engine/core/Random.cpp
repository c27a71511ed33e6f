/*
 * Draws seeded random numbers; the static calls go to the running engine's generator, so they
 * share one sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Engine {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits first, since INT_MIN to INT_MAX would overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely, independent of the library's distributions.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do {
    draw = _engine();
  } while (draw >= limit);
  // Range(-2, 3) has span 5, so a draw of 13 leaves 3 and gives 1.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  // The top 53 bits fit a double exactly; dividing by their largest value lets unit reach 1.
  const double unit = static_cast<double>(_engine() >> 11) / static_cast<double>((1ULL << 53) - 1);
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void Random::InitState(std::uint64_t seed) { Runtime::Current().Rng().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Runtime::Current().Rng().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
  return Runtime::Current().Rng().Range(minInclusive, maxInclusive);
}
float Random::Value() { return Runtime::Current().Rng().Value(); }

}  // namespace Engine

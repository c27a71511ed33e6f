#include "app/autoplay/BattlePlan.h"

#include <fmt/format.h>

#include <iterator>

namespace Autoplay {
namespace {

// Sweeps run across the green strip, kept clear of the buttons at the foot
// of the screen: a row for each of the four kinds. The strip's near edge
// (z -20) lies under the buttons on a portrait phone; from about z -17 on,
// the ends of a sweep would press the buttons rather than the ground.
constexpr float SweepHalfWidth = 5;
constexpr float Rows[] = {-13, -11, -15, -16};

}  // namespace

std::string BattlePlan::NextDeployment() const {
  const auto& reserves = _battle.value("reserves", nlohmann::ordered_json::object());
  const float z = Rows[static_cast<size_t>(_sweepsDone) % std::size(Rows)];
  const float from = _sweepsDone % 2 == 0 ? -SweepHalfWidth : SweepHalfWidth;
  for (const char* kind : KindsStrongestFirst) {
    const int left = reserves.value(kind, 0);
    if (left > 0) return fmt::format("sweep {} {} {} {} {} {}\n", kind, from, z, -from, z, left);
  }
  return {};
}

}  // namespace Autoplay

#include "app/autoplay/BattlePlan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Autoplay {
namespace {

// Sweeps run across the green strip, kept clear of the buttons at the foot
// of the screen (the strip's near edge, z -20, lies under them on a portrait
// phone; from about z -17 on, a press meets the buttons). A press that begins
// on a warrior deploys nothing however it moves on, so each sweep begins on
// the back row, which the warriors leave as soon as they step out, at the
// other end from where the sweep before began, and runs forward across it.
constexpr float SweepHalfWidth = 5;
constexpr float BackRow = -16;
constexpr float FrontRow = -12;
// A sweep spreads its warriors a metre apart at most: pressed closer, the
// press meets the warriors deployed just before rather than the ground. A
// bigger reserve takes the next sweep.
constexpr int MostPerSweep = 10;

}  // namespace

std::string BattlePlan::NextDeployment() const {
  const auto& reserves = _battle.value("reserves", nlohmann::ordered_json::object());
  const float from = _sweepsDone % 2 == 0 ? -SweepHalfWidth : SweepHalfWidth;
  for (const char* kind : KindsStrongestFirst) {
    const int left = reserves.value(kind, 0);
    if (left > 0)
      return fmt::format("sweep {} {} {} {} {} {}\n", kind, from, BackRow, -from, FrontRow, std::min(left, MostPerSweep));
  }
  return {};
}

}  // namespace Autoplay

#include "app/autoplay/BattlePlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Autoplay {
namespace {

// Sweeps run across the green strip, kept clear of the buttons at the foot
// of the screen (the strip's near edge, z -20, lies under them on a portrait
// phone; from about z -17 on, a press meets the buttons). The first four
// take a row each, every one starting at the end where the last one ended
// but on another row.
constexpr float SweepHalfWidth = 5;
constexpr float Rows[] = {-13, -11, -15, -16};
// Later sweeps (a kind with more warriors than one sweep takes) begin on the
// back row, which warriors leave as soon as they step out, at the end where
// the fourth began, and run forward: a press that begins on a warrior, where
// an earlier sweep ended or the fight has come, deploys nothing however it
// moves on.
constexpr float BackRow = -16;
constexpr float FrontRow = -12;
// A sweep spreads its warriors a metre apart at most: pressed closer, the
// press meets the warriors deployed just before rather than the ground.
constexpr int MostPerSweep = 10;

}  // namespace

std::string BattlePlan::NextDeployment() const {
  const auto& reserves = _battle.value("reserves", nlohmann::ordered_json::object());
  const auto sweep = static_cast<size_t>(_sweepsDone);
  const bool ownRow = sweep < std::size(Rows);
  const float from = ownRow && sweep % 2 == 0 ? -SweepHalfWidth : SweepHalfWidth;
  const float fromZ = ownRow ? Rows[sweep] : BackRow;
  const float toZ = ownRow ? Rows[sweep] : FrontRow;
  for (const char* kind : KindsStrongestFirst) {
    const int left = reserves.value(kind, 0);
    if (left > 0)
      return fmt::format("sweep {} {} {} {} {} {}\n", kind, from, fromZ, -from, toZ, std::min(left, MostPerSweep));
  }
  return {};
}

}  // namespace Autoplay

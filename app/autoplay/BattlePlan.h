#pragma once
// The bot's deployment, from one state dump of a battle: the strongest kind
// left in reserve goes in first (the heavy ones take the castle's blows, the
// archers come last behind them), swept across the deployment ground so that
// the warriors do not crowd one lane. The first sweeps take a row each; the
// later ones begin on the back row and run forward, so that none begins where
// a warrior stands (a press that begins on a warrior deploys nothing).
#include <string>

#include <nlohmann/json.hpp>

namespace Autoplay {

class BattlePlan {
 public:
  // The kinds from the strongest to the weakest.
  static constexpr const char* KindsStrongestFirst[] = {"Elephant", "Giant", "Swordman", "Archer"};

  // `sweepsDone`: the sweeps of this battle so far.
  BattlePlan(const nlohmann::ordered_json& battle, int sweepsDone) : _battle(battle), _sweepsDone(sweepsDone) {}

  // Script lines that deploy the strongest kind still in reserve; empty when
  // every warrior is on the field.
  std::string NextDeployment() const;

 private:
  const nlohmann::ordered_json& _battle;
  int _sweepsDone;
};

}  // namespace Autoplay

#pragma once
// The bot's deployment, from one state dump of a battle: the strongest kind
// left in reserve goes in first (the heavy ones take the castle's blows, the
// archers come last behind them), swept across the deployment ground so that
// the warriors do not crowd one lane.
#include <string>

#include <nlohmann/json.hpp>

namespace Autoplay {

class BattlePlan {
 public:
  // The kinds from the strongest to the weakest.
  static constexpr const char* KindsStrongestFirst[] = {"Elephant", "Giant", "Swordman", "Archer"};

  explicit BattlePlan(const nlohmann::ordered_json& battle) : _battle(battle) {}

  // Script lines that deploy the strongest kind still in reserve; empty when
  // every warrior is on the field.
  std::string NextDeployment() const;

 private:
  const nlohmann::ordered_json& _battle;
};

}  // namespace Autoplay

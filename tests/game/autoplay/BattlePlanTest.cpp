// The bot's deployment from a battle dump: the strongest kind left goes in
// first, swept across the green strip, and nothing once the reserves are empty.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/BattlePlan.h"

namespace {

using json = nlohmann::ordered_json;

json Battle(int swordmen, int archers, int giants, int elephants) {
  return {{"reserves", {{"Swordman", swordmen}, {"Archer", archers}, {"Giant", giants}, {"Elephant", elephants}}}};
}

TEST(BattlePlanTest, DeploysTheStrongestKindFirstAndArchersLastAtMostTenASweep) {
  const struct {
    json battle;
    std::string line;
  } cases[] = {
      {Battle(2, 3, 1, 1), "sweep Elephant -5 -13 5 -13 1\n"},
      {Battle(2, 3, 1, 0), "sweep Giant 5 -11 -5 -11 1\n"},
      {Battle(2, 3, 0, 0), "sweep Swordman -5 -15 5 -15 2\n"},
      {Battle(0, 3, 0, 0), "sweep Archer 5 -16 -5 -16 3\n"},
      {Battle(23, 0, 0, 0), "sweep Swordman 5 -16 -5 -12 10\n"},  // ten a sweep, from the back row on
      {Battle(0, 0, 0, 0), ""},
  };
  int sweepsDone = 0;
  for (const auto& [battle, line] : cases)
    EXPECT_EQ(Autoplay::BattlePlan(battle, sweepsDone++).NextDeployment(), line) << battle;
}

}  // namespace

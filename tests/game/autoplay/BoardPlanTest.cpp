// The bot's board choices from a dump: merge before buying, the lowest pair
// first, never a pair known to merge no further nor a grown stack, the tutorial's step while its
// hint shows, and nothing it cannot pay for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/BoardPlan.h"

namespace {

using json = nlohmann::ordered_json;

// A stack holds one unit unless the case says otherwise, and every stack reports the same maximum
// of 5, so an amount of 4 still leaves room for one more.
json Stack(const char* kind, int level, int amount = 1) {
  return {{"kind", kind}, {"level", level}, {"amount", amount}, {"maxAmount", 5}};
}

// A board of four cells (and the trash cell) with every purchase button usable.
json Dump(std::vector<json> stacks, int balance, const char* hint = nullptr) {
  json cells = json::array();
  // Cells past the end of `stacks` get a null stack, which is how an empty cell is written. The
  // loop always makes four cells, so a fifth stack in the list would be dropped without a word.
  for (size_t i = 0; i < 4; ++i)
    cells.push_back({{"index", i}, {"trash", false}, {"stack", i < stacks.size() ? stacks[i] : json()}});
  cells.push_back({{"index", 4}, {"trash", true}, {"stack", nullptr}});
  json buttons = json::array();
  for (const char* name : {"SwordmanButton", "ArcherButton", "UnitAmountButton", "BuyCellButton", "BattleButton"})
    buttons.push_back({{"name", name}, {"visible", true}, {"interactable", true}, {"label", nullptr}});
  json panels = json::array();
  if (hint != nullptr) panels.push_back({{"name", hint}, {"texts", json::array()}});
  // The prices are the same in every case, so the balance alone decides what can be paid: 1000
  // covers each of the three, while 100 does not even cover the archer at 150.
  return {{"scene", {{"name", "MergeScene"}, {"buildIndex", 1}}},
          {"economy", {{"balance", balance}, {"warriorCost", 200}, {"archerCost", 150}, {"cellCost", 300}}},
          {"board", {{"cells", cells}}},
          {"buttons", buttons},
          {"panels", panels}};
}

// One board and the first line of the plan expected for it. `topLevels` names, by kind, the level
// at which merging ends.
struct BoardCase {
  const char* name;
  json dump;
  Autoplay::TopLevels topLevels;
  std::string firstLine;  // empty: the battle is next
};

class BoardPlanTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardPlanTest, ChoosesTheMove) {
  const auto& [name, dump, topLevels, firstLine] = GetParam();
  const Autoplay::DumpView view(dump);
  const std::string move = Autoplay::BoardPlan(view, topLevels).NextMove();
  // Only the first line of the move is compared. Without a line break `find` gives npos and
  // `substr` takes the whole string, so an empty move stays empty and matches the cases that
  // expect no move.
  EXPECT_EQ(move.substr(0, move.find('\n')), firstLine);
}

// A null stack that takes up a place in the list, so that the stacks after it keep their cell
// index: in the first case the second Swordman lands in cell 2, not 1.
const json Empty;

// In a drag the later cell is named first: the level 1 pair in cells 1 and 3 gives "drag-cell 3
// 1". The grown stacks hold 4, 1 and 2 units, so no two of them are single units. The full board
// has four stacks that differ in kind or level, which rules out both a merge and a new unit.
INSTANTIATE_TEST_SUITE_P(
    Autoplay, BoardPlanTest,
    ::testing::Values(
        BoardCase{"MergesEqualStacksBeforeBuying", Dump({Stack("Swordman", 2), Empty, Stack("Swordman", 2)}, 1000), {},
                  "drag-cell 2 0"},
        BoardCase{"MergesTheLowestPairFirst",
                  Dump({Stack("Archer", 3), Stack("Swordman", 1), Stack("Archer", 3), Stack("Swordman", 1)}, 0), {},
                  "drag-cell 3 1"},
        BoardCase{"KeepsGrownStacksRatherThanLoseTheirUnits",
                  Dump({Stack("Swordman", 2, 4), Stack("Swordman", 2), Stack("Swordman", 2, 2)}, 0), {}, ""},
        BoardCase{"LeavesAPairThatMergesNoFurther", Dump({Stack("Giant", 3), Stack("Giant", 3)}, 1000),
                  {{"Giant", 3}}, "click ArcherButton"},
        BoardCase{"PairsALoneArcher", Dump({Stack("Swordman", 2), Stack("Archer", 1)}, 1000), {}, "click ArcherButton"},
        BoardCase{"GrowsAStackWhenTheBoardIsFullAndThatIsCheaper",
                  Dump({Stack("Swordman", 2), Stack("Archer", 2), Stack("Swordman", 3), Stack("Archer", 3)}, 1000), {},
                  "click UnitAmountButton"},
        BoardCase{"BuysNothingItCannotPayFor", Dump({Stack("Swordman", 2)}, 100), {}, ""},
        BoardCase{"FollowsTheTutorialsHintOverAMerge",
                  Dump({Stack("Swordman", 2), Stack("Swordman", 2)}, 1000, "BuyArcherHint"), {}, "click ArcherButton"},
        BoardCase{"StartsTheBattleWhenTheTutorialSaysSo",
                  Dump({Stack("Swordman", 1), Stack("Swordman", 1)}, 1000, "StartBattleHint"), {}, ""}),
    [](const ::testing::TestParamInfo<BoardCase>& param) { return std::string(param.param.name); });

TEST(BoardStrengthTest, CountsUnitsAlongTheMergeChain) {
  const json dump = Dump({Stack("Swordman", 1, 4), Stack("Archer", 3), Stack("Giant", 1)}, 0);
  const Autoplay::DumpView view(dump);
  // The amount multiplies what one unit is worth: four level 1 swordmen give 4, one level 3 archer
  // gives 4 and one level 1 giant gives 16, so 24 in all.
  EXPECT_EQ(Autoplay::BoardPlan(view, {}).Strength(), 4 * 1 + 4 + 16);
}

}  // namespace

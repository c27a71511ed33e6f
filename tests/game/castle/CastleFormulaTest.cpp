// The castle's strength as the board makes it: health from the stacks'
// attack, the defenders' attack from the stacks' health.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/CastleParametrsFormula.h"
#include "game/battle/Warrior.h"
#include "game/board/MergeObject.h"
#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Vantor::Fight::CastleParametrsFormula;

// A stack's strength grows with its level; its amount is there to show that the formulas leave it
// out.
struct Stack {
  int dataHealth;
  int dataAttack;
  int level;
  int amount;
};

class CastleFormulaTest : public GameFixture {
 protected:
  CastleParametrsFormula::MergeObjects Board(const std::vector<Stack>& stacks) {
    CastleParametrsFormula::MergeObjects board;
    for (const Stack& stack : stacks) {
      Engine::GameObject* object = Make("Stack");
      // The object stays inactive until warrior and merge object are filled, so whatever runs on
      // activation finds data, level and amount in place.
      object->SetActive(false);
      auto* warrior = object->AddComponent<Vantor::Fight::SwordMan>();
      warrior->_warriorData = std::make_shared<const WarriorData>(stack.dataHealth, stack.dataAttack);
      warrior->_currentLevel = stack.level;
      auto* mergeObject = object->AddComponent<Vantor::Merge::MergeObject>();
      mergeObject->_warrior = warrior;
      mergeObject->SetAmount(stack.amount);
      object->SetActive(true);
      board.emplace_back(mergeObject);
    }
    return board;
  }
};

TEST_F(CastleFormulaTest, HealthIsTheStacksAttackTimesTheCompleteTimeWhateverTheAmounts) {
  for (int amount : {1, 4}) {
    // Each stack counts once, with data attack times level: 10*1 + 10*2 + 15*2 = 60, and 60 * 30 =
    // 1800. Amounts of 1 or 4 and of 2 or 5 leave that unchanged.
    const auto board = Board({{100, 10, 1, amount}, {100, 10, 2, 1}, {100, 15, 2, amount + 1}});
    EXPECT_EQ(CastleParametrsFormula::GetCastleHealth(board, 30), 1800) << "amount " << amount;
  }
  // An empty board gives 0; health has no lower limit of 1 as the attack has.
  EXPECT_EQ(CastleParametrsFormula::GetCastleHealth({}, 30), 0);
}

struct AttackCase {
  const char* name;
  std::vector<Stack> board;
  int defenders;
  int failTime;
  int maxAttack;
  int attack;
};

// gtest finds this by argument-dependent lookup and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const AttackCase& params, std::ostream* out) { *out << params.name; }

class CastleAttackTest : public CastleFormulaTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(CastleAttackTest, TheDefendersAttack) {
  const AttackCase& c = GetParam();
  EXPECT_EQ(CastleParametrsFormula::GetCastleAttackPower(Board(c.board), c.defenders, c.failTime, c.maxAttack),
            c.attack);
}

// Health sum 1000 here: data health 500 at level 2, once whatever its amount.
const std::vector<Stack> ThousandHealth{{500, 10, 2, 3}};

// The lower limit of 1 wins over the cap: 333 becomes 5 under a cap of 5, yet a cap of 0 or -3
// gives 1. No defenders and an empty board end at 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Boards, CastleAttackTest,
    ::testing::Values(AttackCase{"quotient 333 capped to 5", ThousandHealth, 4, 45, 5, 5},
                      AttackCase{"quotient 333 below the cap", ThousandHealth, 4, 45, 1000, 333},
                      AttackCase{"no defenders", ThousandHealth, 0, 45, 5, 1},
                      AttackCase{"empty board", {}, 4, 45, 5, 1},
                      AttackCase{"quotient between 0 and 1 still arms the defenders", {{10, 1, 1, 1}}, 1000, 45, 5, 1},
                      AttackCase{"a cap below 1 still arms the defenders", ThousandHealth, 4, 45, 0, 1},
                      AttackCase{"a cap below 1 with no defenders", ThousandHealth, 0, 45, -3, 1}),
    ByName{});

}  // namespace
}  // namespace Testing

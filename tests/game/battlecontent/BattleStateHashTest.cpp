// A seeded battle of the game's own templates gives the same state, bit for
// bit, however the engine underneath is made faster: the hash below was taken
// from the simulation before any of its shortcuts, and must never change
// unless the battle's rules do.
#include <gtest/gtest.h>

#include "content/templates/GameTemplates.h"
#include "engine/behaviour/TaskRegistry.h"
#include "game/battle/ai/CombatTasks.h"
#include "tests/game/GameFixture.h"
#include "tests/game/battlecontent/BattleArena.h"

namespace Testing {
namespace {

class BattleStateHashTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Content::Templates::RegisterGameTemplates(runtime->Templates());
    Vantor::Fight::RegisterCombatTasks(runtime->Service<Engine::Behaviour::TaskRegistry>());
  }

  // The hash means something only if the battle really went on.
  void ExpectHashAfter(int combatants, double seconds, std::uint64_t expected) {
    BattleArena arena(*runtime, combatants);
    Step();
    arena.SwitchOn();
    StepSeconds(seconds);
    EXPECT_LT(BattleArena::Alive(arena.players) + BattleArena::Alive(arena.defenders), combatants);
    EXPECT_EQ(arena.StateHash(), expected);
  }
};

TEST_F(BattleStateHashTest, ASeededBattleEndsInTheSameStateAsBefore) { ExpectHashAfter(40, 20, 0x3fdae43723a9e45eull); }

// The back rows of a big battle stand beyond the search radius of every enemy
// at first and search again on every tick until the fronts close in.
TEST_F(BattleStateHashTest, ABigBattleWithRowsOutOfReachEndsInTheSameStateAsBefore) {
  ExpectHashAfter(240, 12, 0xd2b7cfc5f730b6a1ull);
}

}  // namespace
}  // namespace Testing

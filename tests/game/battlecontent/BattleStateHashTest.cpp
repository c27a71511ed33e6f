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
};

TEST_F(BattleStateHashTest, ASeededBattleEndsInTheSameStateAsBefore) {
  BattleArena arena(*runtime, 40);
  Step();
  arena.SwitchOn();
  StepSeconds(20);
  // The hash means something only if the battle really went on.
  EXPECT_LT(BattleArena::Alive(arena.players) + BattleArena::Alive(arena.defenders), 40);
  EXPECT_EQ(arena.StateHash(), 0x3fdae43723a9e45eull);
}

}  // namespace
}  // namespace Testing

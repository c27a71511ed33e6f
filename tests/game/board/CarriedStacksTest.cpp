#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "game/settings/Music.h"
#include "tests/game/board/BoardFixture.h"

namespace {

class CarriedStacksTest : public Testing::BoardFixture {};

// The board's camera is gone in the battle scene: nothing the stacks bring
// along may keep reaching for it.
TEST_F(CarriedStacksTest, StacksInTheBattleSceneRaiseNoErrors) {
  OpenWith({{0, 1, 1, WarriorType::Swordman}, {1, 2, 3, WarriorType::Archer}});
  Engine::LogCapture log;
  ClickButton("BattleButton");
  Step(30);
  ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  EXPECT_EQ(log.Count("Unhandled"), 0u);
  const auto* music = runtime->FindObjectOfType<Music>();
  ASSERT_NE(music, nullptr) << "the music plays on in the battle";
  EXPECT_TRUE(music->GetComponent<Engine::AudioSource>()->IsPlaying());
}

}  // namespace

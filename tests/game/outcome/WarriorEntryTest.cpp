// A warrior the deployment sends into the battle: switched on for the fight,
// and cheering, each from its own point of the animation, when the player wins.
#include <gtest/gtest.h>

#include "game/battle/AnimationPrefs.h"
#include "game/battle/GameStateHandler.h"
#include "tests/game/combatant/CombatantFixture.h"

namespace Testing {
namespace {

using Vantor::Fight::Warrior;

// Each test gets a fresh handler whose PlayerWon event ties the deployed warriors to the end of
// the fight.
class WarriorEntryTest : public CombatantFixture {
 protected:
  void SetUp() override {
    CombatantFixture::SetUp();
    handler = Make("GameStateHandler")->AddComponent<Vantor::Fight::GameStateHandler>();
  }

  // The fight scale is set before Init, since the first test expects it on the transform as soon
  // as Init returns. The warrior starts with 50, so a single hit of 50 is enough to kill it.
  Warrior& Deploy(const std::string& name) {
    Warrior* warrior = MakeWarrior(name, Side::Player, 50);
    warrior->_unitFightScale = {1.5f, 1.5f, 1.5f};
    warrior->Init(*handler);
    return *warrior;
  }
  static Engine::AnimatorStateInfo StateOf(const Warrior& warrior) {
    return warrior.GetAnimator()->GetCurrentStateInfo(0);
  }

  Vantor::Fight::GameStateHandler* handler = nullptr;
};

TEST_F(WarriorEntryTest, EnteringTheBattleSwitchesTheWarriorOnAtItsFightScale) {
  Warrior& warrior = Deploy("Player");
  EXPECT_EQ(warrior.transform().LocalScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_TRUE(warrior._behaviorTree->Enabled());
  EXPECT_TRUE(warrior._navMeshAgent->Enabled());
}

TEST_F(WarriorEntryTest, OnTheWinDeployedWarriorsStopAndCheerEachFromItsOwnPoint) {
  Warrior& first = Deploy("First");
  Warrior& second = Deploy("Second");
  // Made like the others but never passed to Init, so the win must leave its animation alone.
  Warrior* defender = MakeWarrior("Defender", Side::Enemy, 50);

  handler->PlayerWon.Invoke(200);

  for (const Warrior* warrior : {&first, &second}) {
    EXPECT_FALSE(warrior->_behaviorTree->Enabled());
    // Winning turns off the behaviour tree while the navigation agent stays on.
    EXPECT_TRUE(warrior->_navMeshAgent->Enabled());
    EXPECT_TRUE(StateOf(*warrior).IsName(Vantor::Fight::AnimationPrefs::Victory));
    EXPECT_GE(StateOf(*warrior).normalizedTime, 0.0f);
    EXPECT_LE(StateOf(*warrior).normalizedTime, 1.0f);
  }
  // Equal times would mean the two cheer in step.
  EXPECT_NE(StateOf(first).normalizedTime, StateOf(second).normalizedTime);
  EXPECT_FALSE(StateOf(*defender).IsName(Vantor::Fight::AnimationPrefs::Victory)) << "it never entered the battle";
}

TEST_F(WarriorEntryTest, AWarriorStopsWatchingTheWinWhenItDiesOrIsDisabled) {
  Warrior& dying = Deploy("Dying");
  Warrior& disabled = Deploy("Disabled");
  // Two listeners at this point prove that the empty event below comes from their removal and not
  // from a missing subscription.
  ASSERT_EQ(handler->PlayerWon.Count(), 2u);

  dying.TakeDamageWithAnimation(50);
  disabled.SetEnabled(false);

  EXPECT_TRUE(handler->PlayerWon.Empty());
  // Both leave the event, but only the killed warrior counts as a death; disabling adds none.
  EXPECT_EQ(deaths.size(), 1u);
}

}  // namespace
}  // namespace Testing

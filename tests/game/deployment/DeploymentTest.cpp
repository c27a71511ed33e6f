// Deploying the player's warriors under a held pointer: the pace of the
// deployment, where each warrior lands, presses that deploy nothing, switching
// kinds, the end of the player's army and the errors of a broken set-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "tests/game/deployment/DeploymentFixture.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Vantor::Fight::WarriorPickView;

// Measures one distance instead of three separate differences, so the 1e-3 tolerance bounds the
// combined error of x, y and z.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
  EXPECT_LT(Engine::Vector3::Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

Engine::Vector2 AnchoredPosition(const WarriorPickView& view) {
  return Engine::UI::RectTransform::Of(view.gameObject()).AnchoredPosition();
}

// One hold is played to the end of the archers' reserve while the event subscriber notes frame,
// label and trigger for each arrival; the recorded list is then compared whole, so a missing, late
// or surplus arrival fails it.
TEST_F(DeploymentFixture, HeldOnTheGroundArchersArriveOneEverySpawnDelayUntilTheReserveIsEmpty) {
  StartBattle({3, 2, 0, 0});
  EXPECT_EQ(View(WarriorType::Swordman)._text->GetText(), "Swordman 2");
  EXPECT_FALSE(View(WarriorType::Giant).gameObject().ActiveSelf()) << "a kind with no reserve has no button";
  Pick(WarriorType::Archer);
  WarriorPickView& archers = View(WarriorType::Archer);
  struct Arrival {
    std::uint64_t frame;
    std::string label;
    bool pulsed;
    bool operator==(const Arrival&) const = default;
  };
  std::vector<Arrival> arrivals;
  // Sampling inside the event catches the state at the moment of each arrival. The first label
  // expected is "Archer 2" out of a reserve of 3, so the count on the button must already be
  // lowered when the event is raised.
  spawner->WarriorSpawned.Add([&] {
    arrivals.push_back({Engine::Time::FrameCount(), archers._text->GetText(),
                        archers._animator->IsTriggerSet(WarriorPickView::PulseAnimation)});
    // Clears the trigger so that the next arrival reads true only if the button was pulsed again;
    // left set, the first pulse could pass for all three.
    archers._animator->ResetTrigger(WarriorPickView::PulseAnimation);
  });

  Engine::LogCapture log;
  pointer->Press(ScreenOf(Spot::Ground));
  Step();
  // Taken after the step that handles the press, so the first arrival has to fall in that very
  // frame, with no initial delay.
  const std::uint64_t press = Engine::Time::FrameCount();
  spawner->_spawnDelay = 1;  // read once per press: this hold keeps its pace
  // Two seconds are 120 frames, room for far more than three arrivals at 12 frames apart, so the
  // reserve and not the time ends the list. Had the new delay of 1 been picked up in mid-hold, the
  // second archer would come at press + 60 instead of press + 12.
  StepSeconds(2);
  EXPECT_EQ(log.Count("Unhandled"), 0u) << "held on with the reserve empty, it deploys nothing and fails nowhere";

  // 0, 0.2 and 0.4 s after the press at 60 frames a second; nothing more while held.
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{press, "Archer 2", true}, {press + 12, "Archer 1", true},
                                            {press + 24, "Archer 0", true}}));
  ASSERT_EQ(deployed.size(), 3u);
  for (const auto& warrior : deployed) {
    EXPECT_EQ(warrior->gameObject().TemplateName(), TemplateOf(WarriorType::Archer));
    ExpectNear(warrior->transform().Position(), GroundPoint);
    ExpectNear(warrior->transform().Forward(),
               Engine::Quaternion::Euler({0, ReserveYaw, 0}) * Engine::Vector3::Forward());
    EXPECT_EQ(warrior->handler, handler);
  }
  // Each deployed warrior also leaves one particle effect at its landing point, hence three for
  // three archers.
  const auto dust = runtime->FindObjectsOfType<Engine::ParticleEffect>();
  ASSERT_EQ(dust.size(), 3u);
  for (const auto* effect : dust) ExpectNear(effect->transform().Position(), GroundPoint);
  EXPECT_EQ(archers._button->Colors().disabledColor, DisabledColor);
  EXPECT_FALSE(archers._button->Interactable());
  EXPECT_EQ(spawner->SpawnedWarriorsCount(), 3);
  EXPECT_TRUE(spawner->ReserveOf(WarriorType::Archer).empty());
  EXPECT_EQ(spawner->ReserveOf(WarriorType::Swordman).size(), 2u);
}

// A single hold visits six spots. Archers land at stops 0, 4 and 5, which leaves 2 of the 5 in
// reserve, and the three misses in between neither use up a warrior nor end the hold.
TEST_F(DeploymentFixture, EachStepDeploysWhereTheHeldPointerIsAndOnlyOnTheGroundLayer) {
  StartBattle({5, 0, 0, 0});
  Pick(WarriorType::Archer);
  struct Stop {
    Spot spot;
    // Empty when the stop must deploy nothing.
    std::optional<Engine::Vector3> deployedAt;
  };
  const std::vector<Stop> path{{Spot::Ground, GroundPoint},
                               {Spot::Button, std::nullopt},
                               {Spot::Rock, std::nullopt},
                               {Spot::Sky, std::nullopt},
                               {Spot::Ground, GroundPoint},
                               {Spot::Ledge, Engine::Vector3{-1, 0.5f, 2}}};
  size_t expected = 0;
  for (size_t stop = 0; stop < path.size(); ++stop) {
    SCOPED_TRACE(stop);
    if (stop == 0) {
      pointer->Press(ScreenOf(path[stop].spot));
      Step();
    } else {
      pointer->MoveTo(ScreenOf(path[stop].spot));
      Step(12);  // the next step of the deployment, 0.2 s on
    }
    if (path[stop].deployedAt) expected += 1;
    // Checked at every stop, so a warrior sent in over the button, rock or sky fails at that stop
    // and not only in the final total. It also guarantees that back() below has an element to
    // return.
    ASSERT_EQ(deployed.size(), expected);
    if (path[stop].deployedAt) ExpectNear(deployed.back()->transform().Position(), *path[stop].deployedAt);
  }
  pointer->Release();
  // A second would fit five more steps of 0.2 s, and two archers are still waiting, so only the
  // release can explain that the count stands still.
  StepSeconds(1);
  EXPECT_EQ(deployed.size(), expected) << "nothing more after the release";
  EXPECT_EQ(spawner->ReserveOf(WarriorType::Archer).size(), 2u);
}

// A press that deploys nothing, even when the pointer then moves onto the ground and stays.
struct IdlePressCase {
  const char* name;
  bool kindPicked;
  Spot pressedOn;
};

class IdlePressTest : public DeploymentFixture, public ::testing::WithParamInterface<IdlePressCase> {};

TEST_P(IdlePressTest, DeploysNothing) {
  StartBattle({3, 2, 0, 0});
  if (GetParam().kindPicked) Pick(WarriorType::Archer);
  pointer->Press(ScreenOf(GetParam().pressedOn));
  Step();
  // The ground is reached only after the press has been handled elsewhere, so this checks that the
  // spot where the hold began decides, not the spot it has moved to. The second that follows is
  // long enough for several deployments.
  pointer->MoveTo(ScreenOf(Spot::Ground));
  StepSeconds(1);
  pointer->Release();
  Step();
  EXPECT_TRUE(deployed.empty());
  EXPECT_EQ(spawner->ReserveOf(WarriorType::Archer).size(), 3u);
  EXPECT_EQ(spawner->SpawnedWarriorsCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, IdlePressTest,
                         ::testing::Values(IdlePressCase{"on the ground before a kind is picked", false, Spot::Ground},
                                           IdlePressCase{"beginning over a button", true, Spot::Button},
                                           IdlePressCase{"beginning off the ground layer", true, Spot::Rock},
                                           IdlePressCase{"beginning where the ray hits nothing", true, Spot::Sky}),
                         ByName());

// Archers picked, then swordsmen: the archers' button comes back, usable again only with archers left.
struct SwitchCase {
  const char* name;
  // The starting reserve, of which the test's first tap spends one: 2 leaves one archer and a
  // usable button, 1 leaves none and the button stays locked.
  int archers;
  bool archersUsable;
};

class SwitchKindTest : public DeploymentFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchKindTest, ThePickedButtonMovesAndLocksAndThePreviousOneComesBack) {
  StartBattle({GetParam().archers, 2, 0, 0});
  WarriorPickView& archers = View(WarriorType::Archer);
  WarriorPickView& swordsmen = View(WarriorType::Swordman);
  // Both home positions are read before the first pick, because picking shifts a button by
  // PickedOffset.
  const Engine::Vector2 archersHome = AnchoredPosition(archers);
  const Engine::Vector2 swordsmenHome = AnchoredPosition(swordsmen);

  Pick(WarriorType::Archer);
  EXPECT_EQ(AnchoredPosition(archers), archersHome + PickedOffset);
  EXPECT_FALSE(archers._button->Interactable());
  Tap(ScreenOf(Spot::Ground));
  Pick(WarriorType::Swordman);
  Tap(ScreenOf(Spot::Ground));

  EXPECT_EQ(AnchoredPosition(archers), archersHome);
  EXPECT_EQ(archers._button->Interactable(), GetParam().archersUsable);
  EXPECT_EQ(AnchoredPosition(swordsmen), swordsmenHome + PickedOffset);
  EXPECT_FALSE(swordsmen._button->Interactable());
  // One warrior for each tap, in tap order, shows that the second pick changed the reserve drawn
  // from as well as the buttons.
  ASSERT_EQ(deployed.size(), 2u);
  EXPECT_EQ(deployed[0]->gameObject().TemplateName(), TemplateOf(WarriorType::Archer));
  EXPECT_EQ(deployed[1]->gameObject().TemplateName(), TemplateOf(WarriorType::Swordman));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwitchKindTest,
                         ::testing::Values(SwitchCase{"archers left", 2, true},
                                           SwitchCase{"archers used up", 1, false}),
                         ByName());

// The battle's set-up may reach the spawner before or after it is switched on, even twice.
struct HandOverCase {
  const char* name;
  HandOver handOver;
};

class HandOverTest : public DeploymentFixture, public ::testing::WithParamInterface<HandOverCase> {};

// The lock on the picked button reveals how often its click was heard, whichever order the set-up
// took.
TEST_P(HandOverTest, EveryButtonIsHeardOnce) {
  StartBattle({3, 0, 0, 0}, GetParam().handOver);
  Pick(WarriorType::Archer);
  Tap(ScreenOf(Spot::Ground));
  EXPECT_FALSE(View(WarriorType::Archer)._button->Interactable()) << "a second listener would unlock it at once";
  EXPECT_EQ(deployed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Order, HandOverTest,
                         ::testing::Values(HandOverCase{"before enable", HandOver::BeforeEnable},
                                           HandOverCase{"after enable", HandOver::AfterEnable},
                                           HandOverCase{"again after enable", HandOver::AgainAfterEnable}),
                         ByName());

TEST_F(DeploymentFixture, ThePlayerHasNothingLeftOnceOnlyWhenTheReservesAreEmptyAndTheLastDeployedWarriorDies) {
  StartBattle({2, 1, 0, 0});
  int ends = 0;
  spawner->PlayerWarriorsDied.Add([&] { ends += 1; });
  Pick(WarriorType::Archer);
  pointer->Press(ScreenOf(Spot::Ground));
  // The first step handles the press and deploys one archer; 12 more frames make 0.2 s and deploy
  // the second, so 13 steps empty the archers' reserve.
  Step(13);
  pointer->Release();
  Step();
  ASSERT_EQ(deployed.size(), 2u);

  deployed[0]->Die();
  EXPECT_EQ(spawner->SpawnedWarriorsCount(), 1);
  deployed[1]->Die();
  EXPECT_EQ(spawner->SpawnedWarriorsCount(), 0);
  // No warrior is on the field at this point, yet the event must wait, since an empty field alone
  // does not end the player's army.
  EXPECT_EQ(ends, 0) << "a swordsman is still in reserve";

  Pick(WarriorType::Swordman);
  Tap(ScreenOf(Spot::Ground));
  ASSERT_EQ(deployed.size(), 3u);
  deployed[2]->Die();
  StepSeconds(7);  // the dead sink and are gone
  // Counted after the bodies have gone, so an event raised a second time during their removal
  // would show as 2.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(spawner->SpawnedWarriorsCount(), 0);
}

TEST_F(DeploymentFixture, AButtonOfAnUnknownKindIsRefusedAndChoosesNoReserve) {
  // The giants need a reserve, or their button would not be shown and could not be picked.
  StartBattle({3, 0, 2, 0});
  // Changed before the click, so the spawner receives a value outside the known kinds through the
  // ordinary button path.
  View(WarriorType::Giant)._warriorType = static_cast<WarriorType>(9);
  Engine::LogCapture log;
  Pick(WarriorType::Giant);
  // Archers are in reserve, so an empty field after this tap means that the refused pick did not
  // fall back on another kind.
  Tap(ScreenOf(Spot::Ground));
  EXPECT_EQ(log.Count("ArgumentOutOfRangeException"), 1u);
  EXPECT_EQ(log.Count("Unknown warrior type 9!"), 1u);
  EXPECT_TRUE(deployed.empty());
}

TEST_F(DeploymentFixture, ADeploymentWithoutAChosenButtonFailsAfterTheWarriorIsCreatedAndCounted) {
  StartBattle({3, 0, 0, 0});
  int spawned = 0;
  spawner->WarriorSpawned.Add([&] { spawned += 1; });
  // Calls the spawner directly, without a button, so a reserve is chosen while the view that
  // belongs to it is null.
  spawner->OnWarriorTypeChanged(WarriorType::Archer, nullptr);
  Engine::LogCapture log;
  Tap(ScreenOf(Spot::Ground));
  EXPECT_EQ(log.Count("NullReferenceException"), 1u);
  EXPECT_EQ(log.Count("_currentWarriorPickView is null! Check OnWarriorTypeChanged method!"), 1u);
  // These four checks mark where the deployment stops: the warrior exists and is counted, but the
  // reserve still holds all 3 and WarriorSpawned has not been raised.
  EXPECT_EQ(deployed.size(), 1u);
  EXPECT_EQ(spawner->SpawnedWarriorsCount(), 1);
  EXPECT_EQ(spawner->ReserveOf(WarriorType::Archer).size(), 3u);
  EXPECT_EQ(spawned, 0);
}

}  // namespace
}  // namespace Testing

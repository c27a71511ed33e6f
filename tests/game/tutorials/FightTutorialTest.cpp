// The first battle's guide: pick a kind, deploy a warrior, a closing hint;
// shown until the first deployment, and never again after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/WarriorPickView.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/progress/CustomPrefs.h"
#include "game/settings/Localizator.h"
#include "game/shell/ViewPanel.h"
#include "game/tutorials/FightTutorial.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LabelledPanel.h"

namespace Testing {
namespace {

using Vantor::Fight::FightTutorial;

// Builds two pick views and a spawner, the sources of the events that drive the guide. The tests
// fire those events themselves, so no battle has to run.
class FightTutorialTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Localization::Localizator::Instance()->Init(Localization::TypeLanguage::EN);
    for (const char* name : {"SwordmanPick", "ArcherPick"})
      pickViews.push_back(Make(name)->AddComponent<Vantor::Fight::WarriorPickView>());
    spawner = Make("WarriorsFightSpawner")->AddComponent<Vantor::Fight::WarriorsFightSpawner>();
  }

  // Kept apart from SetUp so that a test can first store whether the guide was already shown. The
  // panels, pick views and spawner are all assigned before the step, since the guide needs them
  // once it starts.
  FightTutorial& StartTutorial() {
    tutorial = Make("FightTutorial")->AddComponent<FightTutorial>();
    tutorial->_pickWarriorStepPanel = MakeLabelledPanel(*runtime, "PickWarriorStep");
    tutorial->_finger = MakeLabelledPanel(*runtime, "Finger");
    tutorial->_buttonHidePanel = MakeLabelledPanel(*runtime, "ButtonHide");
    tutorial->_spawnWarriorStepPanel = MakeLabelledPanel(*runtime, "SpawnWarriorStep");
    tutorial->_keepSpawnViewPanel = MakeLabelledPanel(*runtime, "KeepSpawn");
    for (auto* view : pickViews) tutorial->_warriorPickViews.emplace_back(view);
    tutorial->_warriorsFightSpawner = spawner;
    Step();
    return *tutorial;
  }

  // Which panels show, and the texts of those that do.
  std::vector<std::string> Showing() const {
    std::vector<std::string> showing;
    // The panels are listed in this fixed order, not in the order they appeared, and the expected
    // lists have to follow it.
    for (const auto& panel : {tutorial->_pickWarriorStepPanel, tutorial->_finger, tutorial->_buttonHidePanel,
                              tutorial->_spawnWarriorStepPanel, tutorial->_keepSpawnViewPanel}) {
      if (!panel->gameObject().ActiveSelf()) continue;
      const std::string text = LabelOf(*panel);
      // A panel without text is listed by its name alone, such as "Finger"; others read "Name:
      // text".
      showing.push_back(panel->gameObject().Name() + (text.empty() ? "" : ": " + text));
    }
    return showing;
  }
  // Counts the listeners on the spawner and on all pick views. Nothing but the guide listens in
  // this set-up, as the zero in the last test shows, so the sum is the number of the guide's own
  // subscriptions.
  size_t Watchers() const {
    size_t watchers = spawner->WarriorSpawned.Count();
    for (auto* view : pickViews) watchers += view->WarriorTypeChanged.Count();
    return watchers;
  }
  // The index only selects the view that reports the change; the kind sent is the same for each.
  void Pick(size_t index) { pickViews[index]->WarriorTypeChanged.Invoke(WarriorType::Archer, pickViews[index]); }

  std::vector<Vantor::Fight::WarriorPickView*> pickViews;
  Vantor::Fight::WarriorsFightSpawner* spawner = nullptr;
  FightTutorial* tutorial = nullptr;
};

using Panels = std::vector<std::string>;

TEST_F(FightTutorialTest, TheGuideGoesFromPickingToDeployingToAClosingHintAndIsThenShown) {
  StartTutorial();
  EXPECT_EQ(Showing(), (Panels{"PickWarriorStep: Choose warriors to attack", "Finger"}));
  // There is one listener for each of the two pick views.
  EXPECT_EQ(Watchers(), pickViews.size());

  const Panels deployStep{"ButtonHide", "SpawnWarriorStep: Swipe over the green area to send in warriors"};
  // The second view is used first, to show that the guide does not depend on the first one. The
  // pick on view 0 then changes nothing, because the guide has stopped listening to both.
  Pick(1);
  EXPECT_EQ(Showing(), deployStep);
  EXPECT_EQ(Watchers(), 1u) << "only the spawner is watched now";
  Pick(0);
  EXPECT_EQ(Showing(), deployStep);
  // Picking alone does not count as having seen the guide; the flag is stored with the first
  // deployment.
  EXPECT_FALSE(CustomPrefs::GetBool(FightTutorial::FightTutorialShown));

  spawner->WarriorSpawned.Invoke();
  EXPECT_TRUE(CustomPrefs::GetBool(FightTutorial::FightTutorialShown));
  EXPECT_EQ(Showing(), (Panels{"KeepSpawn: Keep sending warriors and destroy the enemy castle"}));
  // With no listener left, later deployments cannot bring the hint back.
  EXPECT_EQ(Watchers(), 0u);
  // The closing hint stays for three seconds: it still shows at 2.9 s and is gone at 3.1 s.
  StepSeconds(2.9);
  EXPECT_EQ(Showing().size(), 1u);
  StepSeconds(0.2);
  EXPECT_TRUE(Showing().empty());
}

TEST_F(FightTutorialTest, OnceShownTheGuideShowsNothingAndWatchesNothing) {
  // Has to be stored before the tutorial starts, because that is when it decides whether to show
  // and subscribe.
  CustomPrefs::SetBool(FightTutorial::FightTutorialShown, true);
  StartTutorial();
  EXPECT_TRUE(Showing().empty());
  EXPECT_EQ(Watchers(), 0u);
}

}  // namespace
}  // namespace Testing

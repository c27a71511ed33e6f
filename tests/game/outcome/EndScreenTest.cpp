#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/ui/PointerEventData.h"
#include "game/ads/ADSManager.h"
#include "game/battle/EndScreenView.h"
#include "game/settings/Localizator.h"
#include "game/shell/SceneLoaders.h"
#include "game/shell/ViewPanel.h"
#include "tests/game/LabelledPanel.h"
#include "tests/game/outcome/OutcomeFixture.h"

namespace Testing {
namespace {

using Vantor::Fight::EndScreenView;

// An ad service that has an interstitial to show at every placement.
class InterstitialOnOffer : public ADSManager {
 public:
  // Returning true tells the caller that an interstitial is on screen, though nothing is shown;
  // the test itself decides when it has been watched, by invoking InterWatched.
  bool TryShowInterstitial(Placement placement) override {
    placements.push_back(placement);
    return true;
  }
  std::vector<Placement> placements;
};

class EndScreenTest : public OutcomeFixture {
 protected:
  void SetUp() override {
    OutcomeFixture::SetUp();
    // The board scene is registered with an empty builder, so a load changes the active scene's
    // name without building a real board.
    runtime->Scenes().Register(MergeScene::Name, [] {});
    Localization::Localizator::Instance()->Init(Localization::TypeLanguage::EN);
    // Must run before the view is wired, since the handler pointer is null until then.
    MakeHandler();
    Engine::GameObject* object = Make("EndScreen");
    // Kept inactive until every reference below is set, so that whatever activation starts finds
    // them in place.
    object->SetActive(false);
    view = object->AddComponent<EndScreenView>();
    view->_gameStateHandler = handler;
    view->_warriorPickView = MakeLabelledPanel(*runtime, "WarriorPickView");
    view->_endScreenViewPanel = MakeLabelledPanel(*runtime, "EndScreenViewPanel");
    view->_loadingScreenPanel = MakeLabelledPanel(*runtime, "LoadingScreenPanel");
    view->_winTopPanel = MakeLabelledPanel(*runtime, "WinTopPanel");
    view->_failTopPanel = MakeLabelledPanel(*runtime, "FailTopPanel");
    view->_currencyText = Make("CurrencyText")->AddComponent<Engine::UI::Text>();
    Engine::GameObject* button = Make("MergeLevelLoadButton");
    view->_mergeLevelLoadButton = button->AddComponent<Engine::UI::Button>();
    Make("Label", &button->transform())->AddComponent<Engine::UI::Text>();
    // The flag that Counting reads has to be declared on the controller; one bare layer is enough,
    // as no animation is looked at.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddBool(EndScreenView::MoneyIncreaseAnimation);
    controller->AddLayer("Base");
    view->_animator = Make("Coin")->AddComponent<Engine::Animator>();
    view->_animator->SetController(controller);
    object->SetActive(true);
  }

  // Looks at the panel's own active flag, not at those of its parents.
  static bool Shown(const Engine::Ref<ViewPanel>& panel) { return panel->gameObject().ActiveSelf(); }
  std::string Counted() const { return view->_currencyText->GetText(); }
  bool Counting() const { return view->_animator->GetBool(EndScreenView::MoneyIncreaseAnimation); }
  void ClickNext() { view->_mergeLevelLoadButton->OnPointerClick(Engine::UI::PointerEventData{}); }

  EndScreenView* view = nullptr;
};

TEST_F(EndScreenTest, EverythingStartsHiddenWithTheTextsOfTheLanguage) {
  for (const auto& panel :
       {view->_endScreenViewPanel, view->_loadingScreenPanel, view->_winTopPanel, view->_failTopPanel})
    EXPECT_FALSE(Shown(panel)) << panel->gameObject().Name();
  EXPECT_TRUE(Shown(view->_warriorPickView));
  EXPECT_EQ(LabelOf(*view->_mergeLevelLoadButton), "Next");
  EXPECT_EQ(LabelOf(*view->_winTopPanel), "Level complete!");
  EXPECT_EQ(LabelOf(*view->_failTopPanel), "Defeat");
}

TEST_F(EndScreenTest, AWinShowsItsBannerAfterTheDelayAndCountsTheAmountUp) {
  handler->PlayerWon.Invoke(500);
  // 0.9 and 0.1 seconds make up the one-second delay, so the screen is checked just before it and
  // right at its end.
  StepSeconds(0.9);
  EXPECT_FALSE(Shown(view->_endScreenViewPanel));
  EXPECT_FALSE(Shown(view->_winTopPanel));

  StepSeconds(0.1);
  ASSERT_TRUE(Shown(view->_endScreenViewPanel));
  EXPECT_TRUE(Shown(view->_winTopPanel));
  EXPECT_FALSE(Shown(view->_failTopPanel));
  EXPECT_FALSE(Shown(view->_warriorPickView));
  EXPECT_EQ(Counted(), "0");
  EXPECT_TRUE(Counting());

  StepSeconds(1.0);
  // The count takes about two seconds: halfway, 500 has reached about 250, with a margin of 5 for
  // the frame steps. The next 1.05 seconds run slightly past the end, where the amount must be
  // exact and the animation flag off.
  EXPECT_NEAR(std::stoi(Counted()), 250, 5);
  EXPECT_TRUE(Counting());
  StepSeconds(1.05);
  EXPECT_EQ(Counted(), "500");
  EXPECT_FALSE(Counting());
}

TEST_F(EndScreenTest, ALossShowsTheLossBanner) {
  handler->PlayerFail.Invoke(30);
  StepSeconds(1.0);
  EXPECT_TRUE(Shown(view->_failTopPanel));
  EXPECT_FALSE(Shown(view->_winTopPanel));
  EXPECT_TRUE(Shown(view->_endScreenViewPanel));
  StepSeconds(2.1);
  EXPECT_EQ(Counted(), "30");
}

TEST_F(EndScreenTest, TheNextButtonOpensTheBoardAtOnceWhenNoInterstitialIsShown) {
  ClickNext();
  // The loading panel is up right after the click, while the scene itself changes only with the
  // next step.
  EXPECT_TRUE(Shown(view->_loadingScreenPanel));
  Step();
  EXPECT_EQ(runtime->ActiveScene().Name(), MergeScene::Name);
}

TEST_F(EndScreenTest, TheNextButtonWaitsForTheInterstitialToBeWatched) {
  auto* ads = Make("Ads")->AddComponent<InterstitialOnOffer>();
  ClickNext();
  EXPECT_EQ(ads->placements, std::vector<Placement>{Placement::OnLevelComplete});
  // One step is enough to change the scene when no ad is shown, so three without a change prove
  // that the button is really waiting.
  Step(3);
  EXPECT_TRUE(Shown(view->_loadingScreenPanel));
  EXPECT_NE(runtime->ActiveScene().Name(), MergeScene::Name);

  ads->InterWatched.Invoke();
  // The view has taken its listener off again, so a later interstitial cannot start another load.
  EXPECT_TRUE(ads->InterWatched.Empty());
  Step();
  EXPECT_EQ(runtime->ActiveScene().Name(), MergeScene::Name);
}

}  // namespace
}  // namespace Testing

/*
 * Drives the ad overlay through a mediation service in testing mode and checks both what is on
 * screen and what the ad callbacks report. The fixture initializes the service, caches both ad
 * kinds and records clicks and closings as strings in reports; each test then shows an ad, steps
 * frames and taps through a scripted pointer. Show has to come after the caching has had time to
 * finish.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/AdMediation.h"
#include "engine/ads/AdOverlay.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class AdOverlayTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    pointer = std::make_unique<ScriptedPointer>(*runtime);
    overlay = Make("Ads")->AddComponent<AdOverlay>();
    Ads().SetTesting(true);
    Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial, AdKind::RewardedVideo}, nullptr);
    Ads().Cache(AdKind::Interstitial);
    Ads().Cache(AdKind::RewardedVideo);
    // Time for initialization and both loads to finish; the tests assert that Show succeeds at
    // once.
    StepSeconds(1.5);
    for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
      AdCallbacks& c = Ads().Callbacks(kind);
      c.Clicked.Add([this] { reports.push_back("clicked"); });
      c.Closed.Add([this](bool finished) { reports.push_back(finished ? "closed(finished)" : "closed(early)"); });
    }
  }
  void TearDown() override {
    // The pointer was built on the runtime, so it goes before the base class tears down.
    pointer.reset();
    EngineFixture::TearDown();
  }
  AdMediation& Ads() { return runtime->Service<AdMediation>(); }
  void Tap(const Component& element) {
    const auto rect = UI::RectTransform::Of(element.gameObject()).ScreenRect();
    ASSERT_TRUE(rect.has_value());
    pointer->Press(rect->Center());
    pointer->Release();
    Step(3);  // press, release (the click), and the frame in which the SDK reports it
  }

  std::unique_ptr<ScriptedPointer> pointer;
  AdOverlay* overlay = nullptr;
  std::vector<std::string> reports;
};

TEST_F(AdOverlayTest, CountsTheInterstitialDownWithoutACloseButtonThenHides) {
  Step();
  EXPECT_FALSE(overlay->IsVisible());
  ASSERT_TRUE(Ads().Show(AdKind::Interstitial, "default"));
  Step();
  EXPECT_TRUE(overlay->IsVisible());
  EXPECT_EQ(overlay->Caption()->GetText(), "Test ad");
  EXPECT_EQ(overlay->Countdown()->GetText(), "5");
  EXPECT_FALSE(overlay->CloseButton()->gameObject().ActiveInHierarchy());
  StepSeconds(1.5);
  // About 3.5 of the 5 seconds are left and the label reads 4, so the countdown rounds up.
  EXPECT_EQ(overlay->Countdown()->GetText(), "4");
  Tap(*overlay->AdArea());
  EXPECT_THAT(reports, ElementsAre("clicked"));
  // 1.5 s plus 4 s passes the 5 s mark, so the ad ends by itself and reports finished.
  StepSeconds(4);
  EXPECT_FALSE(overlay->IsVisible());
  EXPECT_THAT(reports, ElementsAre("clicked", "closed(finished)"));
}

TEST_F(AdOverlayTest, CloseButtonEndsARewardedVideoEarly) {
  ASSERT_TRUE(Ads().Show(AdKind::RewardedVideo, "default"));
  Step();
  ASSERT_TRUE(overlay->CloseButton()->gameObject().ActiveInHierarchy());
  Tap(*overlay->CloseButton());
  EXPECT_FALSE(overlay->IsVisible());
  EXPECT_THAT(reports, ElementsAre("closed(early)")) << "the tap closes, it does not also click the ad";
}

}  // namespace

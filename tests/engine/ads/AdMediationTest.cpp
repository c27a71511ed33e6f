/*
 * Tests the ad service by stepping frames and comparing the reports it makes with an expected
 * list. The fixture supplies a runtime, Start or StartLoaded brings the service to a known state,
 * and the journal turns each callback into a short text in arrival order. Calls such as Show and
 * CloseShowing answer at once, but their reports arrive with a later frame, so tests step before
 * they read the journal. Frames last 1/60 s, which makes the default 0.5 s of initialisation 30
 * steps and the 1 s load 60.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* Default = "default";

// Every report of the SDK, in arrival order, as short texts.
struct Journal : AdInitializationListener {
  std::vector<std::string> entries;
  // One element per report, holding that report's error list, so a repeated report shows up as a
  // second element.
  std::vector<std::vector<std::string>> initReports;

  void OnInitializationFinished(const std::vector<std::string>& errors) override {
    initReports.push_back(errors);
    entries.push_back("init");
  }
  // The prefix tells two watched kinds apart when they share this journal.
  void Watch(AdCallbacks& c, const std::string& prefix = "") {
    // Builds a handler for a fixed text. Prefix and text are captured by value because the
    // handlers run after Watch has returned.
    auto note = [this, prefix](std::string text) { return [this, prefix, text] { entries.push_back(prefix + text); }; };
    c.Loaded.Add([this, prefix](bool precache) { entries.push_back(prefix + (precache ? "loaded(precache)" : "loaded")); });
    c.FailedToLoad.Add(note("failed to load"));
    c.Shown.Add(note("shown"));
    c.FailedToShow.Add(note("failed to show"));
    c.Closed.Add([this, prefix](bool finished) { entries.push_back(prefix + (finished ? "closed(finished)" : "closed(early)")); });
    c.Clicked.Add(note("clicked"));
    c.Expired.Add(note("expired"));
    c.Finished.Add(note("finished"));
  }
};

class AdMediationTest : public Testing::EngineFixture {
 protected:
  // Asks the current runtime each time instead of keeping a pointer, so it still finds the right
  // service after a test has made a new runtime.
  AdMediation& Ads() { return runtime->Service<AdMediation>(); }

  // Configures the SDK, starts it for both kinds and asks for one ad of the
  // kind, the way the game's ad service starts up.
  void Start(AdSettings settings, AdKind watched) {
    Ads().Configure(std::move(settings));
    Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial, AdKind::RewardedVideo}, &journal);
    Ads().Cache(watched);
    // Watching after the request misses nothing, since reports wait for the next step.
    journal.Watch(Ads().Callbacks(watched));
  }
  // Steps until the watched ad has loaded under the default times (0.5 s init, 1 s load).
  void StartLoaded(AdSettings settings, AdKind kind) {
    Start(std::move(settings), kind);
    // 90 frames: 30 for initialisation and 60 for the load.
    StepSeconds(1.5);
    ASSERT_TRUE(Ads().IsLoaded(kind));
    // Drops "init" and "loaded", so a test that starts here lists only what it causes itself.
    journal.entries.clear();
  }

  Journal journal;
};

TEST_F(AdMediationTest, InitializationReportsEveryErrorAfterItsDelayAndOnlyOnce) {
  AdSettings settings;
  settings.initErrors = {"network one is unreachable", "network two has no configuration"};
  Start(settings, AdKind::Interstitial);
  // 29 frames are about 0.483 s, one frame short of the delay; the single step below completes it.
  Step(29);
  EXPECT_THAT(journal.initReports, IsEmpty()) << "0.5 s have not passed";
  EXPECT_FALSE(Ads().IsInitialized());
  Step(1);
  // Expects one report that carries both errors, not one report per error.
  EXPECT_THAT(journal.initReports, ElementsAre(settings.initErrors));
  Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial}, &journal);
  // Ten times the initialisation delay, long enough for a wrongly accepted second call to report.
  StepSeconds(5);
  EXPECT_EQ(journal.initReports.size(), 1u) << "a second Initialize is ignored";
  EXPECT_TRUE(Ads().IsInitialized());
}

TEST_F(AdMediationTest, AdRequestedDuringInitializationLoadsLoadTimeAfterIt) {
  Start({}, AdKind::RewardedVideo);
  // 30 + 60 - 1 frames: the load time starts to count when initialisation ends, not when the ad is
  // requested.
  Step(89);  // 0.5 s of initialisation, then 1 s of loading
  EXPECT_FALSE(Ads().IsLoaded(AdKind::RewardedVideo));
  EXPECT_THAT(journal.entries, ElementsAre("init"));
  Step(1);
  EXPECT_THAT(journal.entries, ElementsAre("init", "loaded"));
  EXPECT_TRUE(Ads().IsLoaded(AdKind::RewardedVideo));
  EXPECT_TRUE(Ads().CanShow(AdKind::RewardedVideo, Default));
  EXPECT_FALSE(Ads().IsLoaded(AdKind::Interstitial)) << "only what was asked for loads";
}

// The name becomes the suffix of the generated test's name, so it must be unique and contain no
// spaces.
struct LoadFailureCase {
  const char* name;
  AdSettings settings;
};

class AdLoadFailureTest : public AdMediationTest, public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(AdLoadFailureTest, ReportsFailedToLoadAndLeavesNothingLoaded) {
  Start(GetParam().settings, AdKind::Interstitial);
  // This kind is not watched, so its own outcome, which differs between the two cases, adds
  // nothing to the journal.
  Ads().Cache(AdKind::RewardedVideo);
  StepSeconds(1.5);
  EXPECT_THAT(journal.entries, ElementsAre("init", "failed to load"));
  EXPECT_FALSE(Ads().IsLoaded(AdKind::Interstitial));
  EXPECT_FALSE(Ads().CanShow(AdKind::Interstitial, Default));
}

// A fill rate of 0 leaves every request without an ad, whatever its kind.
AdSettings NoFill() {
  AdSettings settings;
  settings.fillRate = 0;
  return settings;
}
// Fails the load of one kind by injection and leaves the fill rate at its default.
AdSettings InterstitialLoadsFail() {
  AdSettings settings;
  settings.kinds[AdKind::Interstitial].failLoad = true;
  return settings;
}

INSTANTIATE_TEST_SUITE_P(Cases, AdLoadFailureTest,
                         ::testing::Values(LoadFailureCase{"NoFill", NoFill()},
                                           LoadFailureCase{"InjectedLoadFailure", InterstitialLoadsFail()}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdMediationTest, InjectedLoadFailureTouchesOnlyItsKind) {
  Start(InterstitialLoadsFail(), AdKind::RewardedVideo);
  // Both kinds load side by side under the same settings, so a failure that leaked across kinds
  // would show in the first check.
  Ads().Cache(AdKind::Interstitial);
  StepSeconds(1.5);
  EXPECT_TRUE(Ads().IsLoaded(AdKind::RewardedVideo));
  EXPECT_FALSE(Ads().IsLoaded(AdKind::Interstitial));
}

// A precache ad counts as loaded, yet CanShow refuses it, so callers that mean to show an ad
// cannot rely on IsLoaded alone.
TEST_F(AdMediationTest, PrecacheAdIsLoadedButNeverShowable) {
  AdSettings settings;
  settings.kinds[AdKind::Interstitial].precache = true;
  Start(settings, AdKind::Interstitial);
  StepSeconds(1.5);
  EXPECT_THAT(journal.entries, ElementsAre("init", "loaded(precache)"));
  EXPECT_TRUE(Ads().IsLoaded(AdKind::Interstitial));
  EXPECT_TRUE(Ads().IsPrecache(AdKind::Interstitial));
  EXPECT_FALSE(Ads().CanShow(AdKind::Interstitial, Default));

  EXPECT_FALSE(Ads().Show(AdKind::Interstitial, Default));
  // Show has already returned false; the matching report needs this frame to arrive.
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("init", "loaded(precache)", "failed to show"));
  EXPECT_FALSE(Ads().Showing().has_value());
  EXPECT_FALSE(Ads().IsLoaded(AdKind::Interstitial)) << "a failed show uses the ad up";
}

// The closing list holds the entries expected after "shown". A rewarded video reports "finished"
// before it closes, while an interstitial reports only the closing.
struct ShowCase {
  AdKind kind;
  bool canCloseEarly;
  std::vector<std::string> closing;
};

class AdShowTest : public AdMediationTest, public ::testing::WithParamInterface<ShowCase> {};

// Follows a 5 s ad frame by frame, 300 frames in all, and checks the state just before and just
// after its end.
TEST_P(AdShowTest, ShownAdStaysOnScreenForItsDurationThenClosesItself) {
  const ShowCase& c = GetParam();
  AdSettings settings;
  settings.adSeconds = 5;
  StartLoaded(settings, c.kind);
  Ads().SetTesting(true);

  ASSERT_TRUE(Ads().Show(c.kind, Default));
  EXPECT_THAT(journal.entries, IsEmpty()) << "Shown arrives with the next frame";
  // Show takes the ad out of its slot at once, before the Shown report is delivered.
  EXPECT_FALSE(Ads().IsLoaded(c.kind));
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("shown"));

  StepSeconds(2);
  ASSERT_TRUE(Ads().Showing().has_value());
  const AdPresentation& showing = *Ads().Showing();
  EXPECT_EQ(showing.kind, c.kind);
  EXPECT_EQ(showing.placement, Default);
  // One step plus 120 frames have passed, so 5 - 121/60 s remain, which is 3 - 1/60.
  EXPECT_NEAR(showing.remainingSeconds, 3.0 - 1.0 / 60, 1e-4);
  EXPECT_EQ(showing.canCloseEarly, c.canCloseEarly);
  EXPECT_TRUE(showing.testAd);

  // 178 more frames bring the count to 299; the next step is the 300th and ends the ad.
  StepSeconds(3 - 2.0 / 60);
  EXPECT_TRUE(Ads().Showing().has_value()) << "one frame before its end";
  Step();
  EXPECT_FALSE(Ads().Showing().has_value());
  std::vector<std::string> expected{"shown"};
  expected.insert(expected.end(), c.closing.begin(), c.closing.end());
  EXPECT_EQ(journal.entries, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdShowTest,
                         ::testing::Values(ShowCase{AdKind::Interstitial, false, {"closed(finished)"}},
                                           ShowCase{AdKind::RewardedVideo, true, {"finished", "closed(finished)"}}),
                         [](const auto& param) {
                           return std::string(param.param.kind == AdKind::Interstitial ? "Interstitial" : "RewardedVideo");
                         });

// An early close gives "closed(early)" and no "finished", so a reward tied to Finished is not
// granted.
TEST_F(AdMediationTest, RewardedVideoClosedEarlyIsNotFinished) {
  StartLoaded({}, AdKind::RewardedVideo);
  Ads().Show(AdKind::RewardedVideo, Default);
  StepSeconds(1);
  EXPECT_TRUE(Ads().ClickShowing());
  EXPECT_TRUE(Ads().CloseShowing());
  // The ad leaves the screen inside the call, while the click and close entries wait for the step
  // below.
  EXPECT_FALSE(Ads().Showing().has_value());
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("shown", "clicked", "closed(early)"));
  EXPECT_FALSE(Ads().CloseShowing()) << "nothing left on screen";
}

TEST_F(AdMediationTest, InterstitialCannotBeClosedEarly) {
  StartLoaded({}, AdKind::Interstitial);
  Ads().Show(AdKind::Interstitial, Default);
  StepSeconds(1);
  // The refusal changes nothing: the ad stays on screen.
  EXPECT_FALSE(Ads().CloseShowing());
  EXPECT_TRUE(Ads().Showing().has_value());
}

TEST_F(AdMediationTest, InjectedShowFailureReportsFailedToShow) {
  AdSettings settings;
  settings.kinds[AdKind::RewardedVideo].failShow = true;
  StartLoaded(settings, AdKind::RewardedVideo);
  EXPECT_TRUE(Ads().CanShow(AdKind::RewardedVideo, Default)) << "the failure only shows when showing";
  EXPECT_FALSE(Ads().Show(AdKind::RewardedVideo, Default));
  // Waits well past the failure so that a stray "shown" or "closed" would still land in the
  // journal.
  StepSeconds(10);
  EXPECT_THAT(journal.entries, ElementsAre("failed to show"));
  EXPECT_FALSE(Ads().Showing().has_value());
}

// The refusal belongs to the placement, not the ad: the same loaded ad may be shown under the
// default placement.
TEST_F(AdMediationTest, DisabledPlacementRefusesTheAd) {
  AdSettings settings;
  settings.disabledPlacements = {"shop"};
  StartLoaded(settings, AdKind::Interstitial);
  EXPECT_TRUE(Ads().CanShow(AdKind::Interstitial, Default));
  EXPECT_FALSE(Ads().CanShow(AdKind::Interstitial, "shop"));
  EXPECT_FALSE(Ads().Show(AdKind::Interstitial, "shop"));
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("failed to show"));
}

TEST_F(AdMediationTest, SecondAdWhileOneIsOnScreenFailsAndStaysLoaded) {
  StartLoaded({}, AdKind::Interstitial);
  Ads().Cache(AdKind::RewardedVideo);
  journal.Watch(Ads().Callbacks(AdKind::RewardedVideo), "rewarded ");
  // One second is enough here because initialisation is already over and only the load remains.
  StepSeconds(1);
  ASSERT_TRUE(Ads().Show(AdKind::Interstitial, Default));
  EXPECT_FALSE(Ads().Show(AdKind::RewardedVideo, Default));
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("rewarded loaded", "shown", "rewarded failed to show"));
  // A show refused because the screen is taken keeps its ad, unlike the refused precache ad, which
  // is used up.
  EXPECT_TRUE(Ads().IsLoaded(AdKind::RewardedVideo));
}

TEST_F(AdMediationTest, LoadedAdExpiresUnshown) {
  AdSettings settings;
  settings.kinds[AdKind::RewardedVideo].expireSeconds = 2;
  StartLoaded(settings, AdKind::RewardedVideo);
  // StartLoaded returns on the frame in which the ad loaded, so 119 frames leave it one short of
  // its 2 s life.
  StepSeconds(2 - 1.0 / 60);
  EXPECT_TRUE(Ads().IsLoaded(AdKind::RewardedVideo));
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("expired"));
  EXPECT_FALSE(Ads().IsLoaded(AdKind::RewardedVideo));
}

TEST_F(AdMediationTest, AdsSwitchedOffInitializeButNeverLoad) {
  AdSettings settings;
  settings.adsEnabled = false;
  Start(settings, AdKind::Interstitial);
  Ads().Cache(AdKind::RewardedVideo);
  journal.Watch(Ads().Callbacks(AdKind::RewardedVideo));
  StepSeconds(30);
  // The earlier requests were made during initialisation and this one comes after it; neither may
  // load or even report a failure.
  Ads().Cache(AdKind::Interstitial);
  StepSeconds(30);
  EXPECT_THAT(journal.entries, ElementsAre("init")) << "the game still starts";
  EXPECT_FALSE(Ads().IsLoaded(AdKind::Interstitial));
  EXPECT_FALSE(Ads().IsLoaded(AdKind::RewardedVideo));
}

// Notes each of its ticks in the journal, to show where in the frame reports land.
struct TickNote : Component {
  // Set right after the component is added, before its first Update uses it.
  Journal* journal = nullptr;
  void Update() override { journal->entries.push_back("tick"); }
};

TEST_F(AdMediationTest, ReportsComeOnlyFromTheFrameHookBeforeTheTicks) {
  AdSettings instant;
  // With both delays at 0, only the rule that reports wait for the frame hook can hold them back.
  instant.initSeconds = 0;
  instant.loadSeconds = 0;
  Ads().Configure(instant);
  Make()->AddComponent<TickNote>()->journal = &journal;
  journal.Watch(Ads().Callbacks(AdKind::Interstitial));
  const auto mainThread = std::this_thread::get_id();
  bool offThread = false;
  // Shows the ad from inside its own Loaded handler, to check that a report caused by a handler is
  // not delivered in the same frame.
  Ads().Callbacks(AdKind::Interstitial).Loaded.Add([&](bool) {
    offThread |= std::this_thread::get_id() != mainThread;
    EXPECT_TRUE(Ads().Show(AdKind::Interstitial, Default));
  });

  Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial}, &journal);
  Ads().Cache(AdKind::Interstitial);
  EXPECT_THAT(journal.entries, IsEmpty()) << "nothing is reported inside the calls, even with no delay";
  Step();
  // Both reports stand before "tick", so they were delivered ahead of the component updates of
  // that frame.
  EXPECT_THAT(journal.entries, ElementsAre("init", "loaded", "tick")) << "Shown, caused by a handler, waits a frame";
  Step();
  EXPECT_THAT(journal.entries, ElementsAre("init", "loaded", "tick", "shown", "tick"));
  EXPECT_FALSE(offThread);
}

struct ListeningComponent : Component, AdInitializationListener {
  int* reports = nullptr;  // outside the component, so a call after its death would show
  void OnInitializationFinished(const std::vector<std::string>&) override { ++*reports; }
};

TEST_F(AdMediationTest, DestroyedListenerIsNotCalled) {
  int reports = 0;
  auto* listener = Make()->AddComponent<ListeningComponent>();
  listener->reports = &reports;
  Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial}, listener);
  // Destroyed before the 0.5 s delay is over, so the report comes due with its listener gone;
  // initialisation must complete all the same.
  runtime->Destroy(&listener->gameObject());
  StepSeconds(1);
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_EQ(reports, 0);
}

// Plays the same 40 requests in two fresh runtimes with equal seeds and compares the results,
// written as L for a fill and - for none.
TEST_F(AdMediationTest, FillRateDrawsFromTheSeededRandom) {
  auto outcomes = [this] {
    // A new runtime restarts the random sequence and brings a service with no state from the
    // previous run.
    MakeRuntime({.seed = 7});
    AdSettings settings;
    settings.fillRate = 0.5;
    // Without delays, one step settles a load and another ends a shown ad, so each round starts
    // with an empty slot.
    settings.initSeconds = settings.loadSeconds = settings.adSeconds = 0;
    Ads().Configure(settings);
    Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial}, nullptr);
    Step();
    std::string sequence;
    for (int i = 0; i < 40; ++i) {
      Ads().Cache(AdKind::Interstitial);
      Step();
      const bool loaded = Ads().IsLoaded(AdKind::Interstitial);
      sequence += loaded ? 'L' : '-';
      if (loaded) Ads().Show(AdKind::Interstitial, Default);  // frees the slot for the next load
      Step();
    }
    return sequence;
  };
  const std::string first = outcomes();
  EXPECT_EQ(outcomes(), first) << "the same seed gives the same fills";
  // These two checks rule out a rate that fills always or never, which would also pass the
  // comparison above.
  EXPECT_NE(first.find('L'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(AdMediationTest, KindNotInitializedFailsToLoad) {
  Ads().Initialize(AdApplicationKey::TestKey, {AdKind::Interstitial}, &journal);
  // This kind is missing from the list given to Initialize. The request is accepted without an
  // error and fails only after initialisation has been reported.
  Ads().Cache(AdKind::RewardedVideo);
  journal.Watch(Ads().Callbacks(AdKind::RewardedVideo));
  StepSeconds(3);
  EXPECT_THAT(journal.entries, ElementsAre("init", "failed to load"));
}

}  // namespace

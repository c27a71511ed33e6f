/*
 * Exercises the small shell components on simulated time: the view panel, delayed calls, objects
 * kept across scenes, the timed first load, the list handed to the fight scene, and the log lines
 * on screen. Timed tests check the state shortly before and shortly after a deadline. Scenes are
 * registered under the names that the tested code loads, with tiny build functions in place of
 * real content. The log tests have a fixture of their own, which wires a window with two labels to
 * the log manager.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/shell/DelayedInvoke.h"
#include "game/shell/DontDestroy.h"
#include "game/shell/InitialLoad.h"
#include "game/shell/LogManager.h"
#include "game/shell/SceneLoaders.h"
#include "game/shell/TargetFramerateSetting.h"
#include "game/shell/ViewPanel.h"
#include "tests/game/GameFixture.h"

using Engine::UI::Text;

namespace {

class ShellTest : public Testing::GameFixture {};

TEST_F(ShellTest, EnableViewKeepsThePreviousTextWhenTheMessageIsEmpty) {
  Engine::GameObject* panel = Make("panel");
  auto* view = panel->AddComponent<ViewPanel>();
  Text* label = Make("label", &panel->transform())->AddComponent<Text>();
  label->SetText("Before");
  view->DisableView();
  // The panel is switched off first, so finding it active afterwards is the work of EnableView.
  view->EnableView("");
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(label->GetText(), "Before");
  view->DisableView();
  view->EnableView("Loading");
  EXPECT_EQ(label->GetText(), "Loading");
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(ShellTest, DelayedInvokeIsCancelledByDeactivationButNotByDisabling) {
  // The two callbacks add 1 and 10, so the sum tells which of them ran: 10 means only the disabled
  // component's call, 11 would mean both.
  int calls = 0;
  auto* deactivated = Make("a")->AddComponent<DontDestroy>();
  auto* disabled = Make("b")->AddComponent<DontDestroy>();
  InvokeWithDelay::DelayedInvoke::Invoke(*deactivated, [&] { calls += 1; }, 0.5f);
  InvokeWithDelay::DelayedInvoke::Invoke(*disabled, [&] { calls += 10; }, 0.5f);
  StepSeconds(0.2);
  deactivated->gameObject().SetActive(false);
  disabled->SetEnabled(false);
  // This reaches 0.4 s, when neither call is due yet. The next 0.2 s passes the 0.5 s mark.
  StepSeconds(0.2);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2);
  EXPECT_EQ(calls, 10);
  // A cancelled call is dropped, not paused: a full second after reactivation the sum is still 10.
  deactivated->gameObject().SetActive(true);
  StepSeconds(1.0);
  EXPECT_EQ(calls, 10);
}

TEST_F(ShellTest, DontDestroyKeepsItsObjectAcrossSceneChanges) {
  runtime->Scenes().Register("Next", [] {});
  // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
  // when a raw pointer might dangle.
  Engine::Ref<Engine::GameObject> kept(Make("kept"));
  kept->AddComponent<DontDestroy>();
  Engine::Ref<Engine::GameObject> dropped(Make("dropped"));
  runtime->Scenes().LoadScene("Next");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(ShellTest, InitialLoadOpensTheBoardTwoSecondsAfterItStarts) {
  // Index 0 is the scene registered first, so the order of these two registrations decides that
  // LoadScene(0) opens "Start".
  runtime->Scenes().Register("Start", [] { Engine::Runtime::Current().CreateObject("boot")->AddComponent<InitialLoad>(); });
  runtime->Scenes().Register("MergeScene", [] {});
  TargetFramerateSetting::RegisterWith(*runtime);
  runtime->Scenes().LoadScene(0);
  Step();
  EXPECT_EQ(runtime->TargetFrameRate(), TargetFramerateSetting::TargetFramerate);
  // The first step plus 1.9 s stays short of the two-second delay, and the 0.2 s that follows
  // passes it.
  StepSeconds(1.9);
  EXPECT_EQ(runtime->ActiveScene().Name(), "Start");
  StepSeconds(0.2);
  EXPECT_EQ(runtime->ActiveScene().Name(), "MergeScene");
}

// Stands in for the battle's loader: counts the lists it is handed.
class ArgumentTaker : public Engine::Component, public Engine::SceneArgumentHandler<MergeObjectList> {
 public:
  // The component is made inside the scene's build function, where the test holds no pointer to
  // it, so the lists are collected in a static. It outlives a single test run and has to be
  // cleared before use.
  static inline std::vector<MergeObjectList> received;
  void OnSceneLoaded(MergeObjectList argument) override { received.push_back(argument); }
};

TEST_F(ShellTest, FightSceneHandsItsBattleTheSameListOnce) {
  ArgumentTaker::received.clear();
  runtime->Scenes().Register("FightScene", [] { Engine::Runtime::Current().CreateObject("setup")->AddComponent<ArgumentTaker>(); });
  // MergeObjectList is a shared pointer, so the comparison at the end is by identity: a copy with
  // equal contents would fail it.
  const auto stacks = std::make_shared<MergeObjectList::element_type>();
  FightScene::Load(stacks, Engine::LoadSceneMode::Single);
  // The steps after the load give a second hand-over the chance to show up in the count.
  Step(3);
  EXPECT_EQ(runtime->ActiveScene().Name(), "FightScene");
  ASSERT_EQ(ArgumentTaker::received.size(), 1u);
  EXPECT_EQ(ArgumentTaker::received[0], stacks);
}

class LogManagerTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::GameObject* window = Make("log window");
    auto* logWindow = window->AddComponent<Logs::LogWindow>();
    logWindow->logText = Make("log", &window->transform())->AddComponent<Text>();
    logWindow->logErrorText = Make("error", &window->transform())->AddComponent<Text>();
    // The static Log and LogError calls reach the two labels through the window set here.
    Logs::LogManager::Instance()->logWindow = logWindow;
    lines = logWindow;
  }
  Logs::LogWindow* lines = nullptr;
};

TEST_F(LogManagerTest, WithTheSwitchOffNothingIsWrittenAnywhere) {
  Engine::LogCapture log;
  Logs::LogManager::Instance()->SetIsNeedLog(false);
  Logs::LogManager::Log("quiet");
  Logs::LogManager::LogError("quiet error");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(lines->logText->GetText(), "");
  EXPECT_EQ(lines->logErrorText->GetText(), "");
}

TEST_F(LogManagerTest, EachCallClearsItsLineThreeSecondsAfterItsOwnCall) {
  Logs::LogManager::Log("A");
  StepSeconds(2.0);
  Logs::LogManager::Log("B");
  EXPECT_EQ(lines->logText->GetText(), "B");
  // A was logged at 0 s and B at 2 s. This reaches 3 s, where the clearing set up by A empties the
  // line after B has shown for only one second, because a later call does not cancel an earlier
  // clearing.
  StepSeconds(1.0);
  EXPECT_EQ(lines->logText->GetText(), "") << "the first call's clearing also clears B";
  Logs::LogManager::Log("C");
  StepSeconds(2.0);  // the second call's clearing, at 5 s, clears C too
  EXPECT_EQ(lines->logText->GetText(), "");
}

TEST_F(LogManagerTest, ErrorsAreMarkedUpInTheDebugLogAndPlainOnScreen) {
  Engine::LogCapture log;
  Logs::LogManager::LogError("x");
  // The colour markup belongs to the debug log only. The label gets the bare text, and the
  // ordinary line stays untouched.
  EXPECT_TRUE(log.Contains("<color=red>x</color>"));
  EXPECT_EQ(lines->logErrorText->GetText(), "x");
  EXPECT_EQ(lines->logText->GetText(), "");
}

}  // namespace

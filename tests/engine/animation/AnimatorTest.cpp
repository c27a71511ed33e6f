/*
 * Tests the animator's state machine, timing, events and posing on a small hierarchy of Model,
 * Arm, Sword and Blade. Most tests share a controller with Idle, Run, Attack and Death, change
 * parameters or play a state, step whole frames and then read state info, transforms or the event
 * log. The expected numbers rest on 60 frames a second, so a one-second state gains 1/60 of
 * normalised time per frame. Parameter changes move the state machine on the next step, not when
 * they are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StateHasher.h"

namespace {

using namespace Engine;

// Records every event it gets, with the frame it came in.
class EventLog : public Component, public AnimationEventReceiver {
 public:
  // The return value tells whether the event was handled: a false from here ends in the
  // no-receiver log entry, and the throw has to end up in the log too instead of stopping the
  // frame.
  bool OnAnimationEvent(std::string_view name) override {
    if (name == "Explode") throw std::runtime_error("boom");
    if (name == "Nobody") return false;  // not one of its events
    events.push_back(std::string(name) + "@" + std::to_string(Time::FrameCount()));
    return true;
  }
  std::vector<std::string> events;
};

// Turns the sword by 90 degrees about x from key 0 to key 1; the position list is empty, so only
// rotation is posed.
std::shared_ptr<const AnimationClip> SwordSwing(KeyInterpolation interpolation = KeyInterpolation::Linear) {
  ClipTrack track{"Arm/Sword", {}, {{0, {0, 0, 0}}, {1, {90, 0, 0}}}, interpolation};
  return std::make_shared<AnimationClip>(std::vector<ClipTrack>{track});
}

// A single key holds the arm at x throughout, which makes a blend readable as a number: half way
// between Idle at 0 and Run at 2 is 1.
std::shared_ptr<const AnimationClip> HoldArmAt(float x) {
  ClipTrack track{"Arm", {{0, {x, 0, 0}}}, {}, KeyInterpolation::Linear};
  return std::make_shared<AnimationClip>(std::vector<ClipTrack>{track});
}

// A warrior-like machine: Idle and Run on a bool, Attack back to Idle when it
// has played once, Death from any state on a trigger.
std::shared_ptr<AnimatorController> WarriorController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Run").AddTrigger("Dead");
  AnimatorLayer& base = controller->AddLayer("Base");
  base.defaultState = "Idle";
  // Lengths are in seconds. Attack lists its events out of time order, so the firing order the
  // tests expect must come from their times and not from the list.
  base.states = {
      {.name = "Idle", .length = 1, .loop = true, .clip = HoldArmAt(0)},
      {.name = "Run", .length = 0.5f, .loop = true, .clip = HoldArmAt(2)},
      {.name = "Attack",
       .length = 1,
       .clip = SwordSwing(),
       .events = {{0.5f, "Hit"}, {0.25f, "WindUp"}, {0.75f, "Recover"}}},
      {.name = "Death", .length = 1},
  };
  // A duration is a share of the state being left, not seconds: 0.4 of Run's 0.5 s. An exitTime of
  // 1 leaves Attack after one full pass without a condition, and an empty from matches any state.
  base.transitions = {
      {.from = "Idle", .to = "Run", .conditions = {{"Run", true}}, .duration = 0},
      {.from = "Run", .to = "Idle", .conditions = {{"Run", false}}, .duration = 0.4f},
      {.from = "Attack", .to = "Idle", .duration = 0, .exitTime = 1.0f},
      {.from = "", .to = "Death", .conditions = {{"Dead", true}}, .duration = 0},
  };
  return controller;
}

class AnimatorTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    model = Make("Model");
    arm = Make("Arm", &model->transform());
    sword = Make("Sword", &arm->transform());
    blade = Make("Blade", &sword->transform());
    blade->transform().SetLocalPosition({0, 0, 1});
    log = model->AddComponent<EventLog>();
    animator = model->AddComponent<Animator>();
    animator->SetController(WarriorController());
  }
  std::string State() const { return animator->GetCurrentStateInfo(0).name; }
  float ArmX() const { return arm->transform().LocalPosition().x; }

  GameObject* model = nullptr;
  GameObject* arm = nullptr;
  GameObject* sword = nullptr;
  GameObject* blade = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsNormalisedTime) {
  Step(30);
  const AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  // 60 more frames make 90/60 = 1.5, so normalised time runs on past 1 in a loop instead of
  // wrapping.
  Step(60);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f, 1e-4);
}

TEST_F(AnimatorTest, BoolParameterSwitchesBetweenStatesBothWays) {
  Step(5);
  animator->SetBool("Run", true);
  Step(1);
  EXPECT_EQ(State(), "Run");
  EXPECT_FLOAT_EQ(ArmX(), 2.0f);
  animator->SetBool("Run", false);
  Step(1);
  // Run is left with a fade of 0.4 of its length: 0.2 s, 12 frames.
  EXPECT_TRUE(animator->IsInTransition(0));
  // Until the fade ends, the state being left stays the current one and the target is the next
  // one.
  EXPECT_EQ(State(), "Run");
  EXPECT_EQ(animator->GetNextStateInfo(0).name, "Idle");
  Step(5);
  EXPECT_NEAR(ArmX(), 1.0f, 1e-3);  // half way through the fade
  // The step that began the fade counts as its first frame: this makes 11 of 12, and one more ends
  // it.
  Step(5);
  EXPECT_TRUE(animator->IsInTransition(0));
  Step(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(ArmX(), 0.0f);
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionFromAnyStateOnceAndIsUsedUp) {
  animator->SetBool("Run", true);
  Step(3);
  animator->SetTrigger("Dead");
  EXPECT_TRUE(animator->IsTriggerSet("Dead"));
  Step(1);
  EXPECT_EQ(State(), "Death");
  EXPECT_FALSE(animator->IsTriggerSet("Dead"));
  Step(30);
  EXPECT_EQ(State(), "Death");
  // 31 and not 30, as the frame that took the transition already advanced Death.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 31.0f / 60, 1e-4);

  animator->SetTrigger("Dead");
  animator->ResetTrigger("Dead");
  Step(1);
  EXPECT_FALSE(animator->IsTriggerSet("Dead"));
}

TEST_F(AnimatorTest, ExitTimeReturnsToIdleOnceTheStateHasPlayed) {
  animator->Play("Attack");
  Step(60);
  EXPECT_EQ(State(), "Attack");
  // The frame that reaches the end still belongs to Attack, so its last pose is seen; the exit is
  // taken one frame later.
  Step(1);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, TimedEventsFireInTimeOrderAtTheirFrames) {
  animator->Play("Attack");
  Step(60);
  EXPECT_EQ(log->events, (std::vector<std::string>{"WindUp@15", "Hit@30", "Recover@45"}));
}

TEST_F(AnimatorTest, EventsPassedInOneFrameStillComeInTimeOrder) {
  animator->SetSpeed(40);  // two thirds of the state per frame
  animator->Play("Attack");
  Step(1);
  // 40/60 is about 0.67, which passes 0.25 and 0.5 but not 0.75, so Recover is still to come.
  EXPECT_EQ(log->events, (std::vector<std::string>{"WindUp@1", "Hit@1"}));
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOncePerLoopIncludingItsStart) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& layer = controller->AddLayer("Base");
  layer.defaultState = "Shoot";
  layer.states = {{.name = "Shoot", .length = 0.5f, .loop = true, .events = {{0.5f, "Release"}, {0, "Draw"}}}};
  animator->SetController(controller);
  Step(60);
  // A pass takes 30 frames. Draw at time 0 fires on the first tick, then on frames 30 and 60 as
  // the loop wraps, once each although end and start coincide there.
  EXPECT_EQ(log->events,
            (std::vector<std::string>{"Draw@1", "Release@15", "Draw@30", "Release@45", "Draw@60"}));
}

TEST_F(AnimatorTest, PlayFromANormalisedTimeSkipsEarlierEventsButNotOneRightThere) {
  animator->Play("Attack", 0, 0.5f);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-6);
  // Hit lies exactly on the start time and fires on the first tick; Recover is 0.25 s further on,
  // at frame 15; WindUp already lies behind.
  Step(30);
  EXPECT_EQ(log->events, (std::vector<std::string>{"Hit@1", "Recover@15"}));
}

TEST_F(AnimatorTest, ProceduralClipSwingsTheSwordAndWhatHangsOnIt) {
  const Vector3 restTip = blade->transform().Position();
  animator->Play("Attack");
  Step(30);
  EXPECT_NEAR(sword->transform().LocalEulerAngles().x, 45.0f, 0.1f);
  Step(30);
  EXPECT_NEAR(sword->transform().LocalEulerAngles().x, 90.0f, 0.1f);
  const Vector3 swungTip = blade->transform().Position();
  // The blade sits one unit from the sword's pivot, so a quarter turn moves it by the square root
  // of 2, about 1.41.
  EXPECT_GT(Vector3::Distance(restTip, swungTip), 1.0f);
  Step(1);  // back to Idle, whose clip does not pose the sword: it goes back to rest
  EXPECT_NEAR(Vector3::Distance(blade->transform().Position(), restTip), 0.0f, 1e-4);
}

TEST_F(AnimatorTest, SmoothKeysEaseInAndOut) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& layer = controller->AddLayer("Base");
  layer.defaultState = "Swing";
  layer.states = {{.name = "Swing", .length = 1, .clip = SwordSwing(KeyInterpolation::Smooth)}};
  animator->SetController(controller);
  Step(15);
  // At t = 0.25, 3t^2 - 2t^3 gives 0.1875 - 0.03125 = 0.15625, about 14 degrees where linear keys
  // would give 22.5.
  EXPECT_NEAR(sword->transform().LocalEulerAngles().x, 90.0f * 0.15625f, 0.1f);
}

TEST_F(AnimatorTest, CrossFadeBlendsThePosesOverADurationOfTheStateLeft) {
  animator->SetBool("Run", true);
  Step(1);
  animator->CrossFade("Idle", 1.0f);  // one pass of Run: 0.5 s
  Step(15);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_NEAR(ArmX(), 1.0f, 1e-3);
  Step(15);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(ArmX(), 0.0f);
}

TEST_F(AnimatorTest, EventsGoToReceiversOnTheObjectAndItsParents) {
  auto* warrior = Make("Warrior");
  auto* parentLog = warrior->AddComponent<EventLog>();
  model->transform().SetParent(&warrior->transform());
  animator->Play("Attack", -1, 0.5f);
  Step(1);
  EXPECT_EQ(log->events, std::vector<std::string>{"Hit@1"});
  // The model's own receiver handled the event, yet the parent gets it too: handling does not stop
  // it.
  EXPECT_EQ(parentLog->events, std::vector<std::string>{"Hit@1"});
}

TEST_F(AnimatorTest, UnhandledFailingOrUnknownThingsAreLogged) {
  LogCapture capture;
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& layer = controller->AddLayer("Base");
  layer.states = {{.name = "Odd", .length = 1, .events = {{0, "Explode"}, {0.5f, "Nobody"}}}};
  auto* lonely = Make("Lonely")->AddComponent<Animator>();
  lonely->SetController(controller);
  // Added after the controller and still reached by the event at time 0, which fires on the first
  // step.
  lonely->gameObject().AddComponent<EventLog>();
  Step(30);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_TRUE(capture.Contains("Animation event 'Nobody' of state 'Odd' on 'Lonely' has no receiver"));
  lonely->SetBool("Missing", true);
  EXPECT_TRUE(capture.Contains("has no bool parameter 'Missing'"));
  lonely->Play("Nowhere");
  EXPECT_TRUE(capture.Contains("no state 'Nowhere'"));
  EXPECT_EQ(lonely->GetCurrentStateInfo(0).name, "Odd");
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
  Step(6);
  animator->SetEnabled(false);
  Step(30);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-4);
  animator->SetEnabled(true);
  Step(6);
  // The 30 disabled frames add nothing and are not made up later: 6 + 6 frames give 12/60.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-4);
}

// However often animators leave and join the frame's list, and whichever of
// them are destroyed meanwhile, each one left enabled ticks once a frame.
TEST_F(AnimatorTest, AnimatorsLeavingAndJoiningWithinAFrameTickOnceAFrame) {
  std::vector<Animator*> others;
  for (int i = 0; i < 3; ++i) {
    others.push_back(Make("Other")->AddComponent<Animator>());
    others.back()->SetController(WarriorController());
  }
  Step(6);
  runtime->Destroy(&others[1]->gameObject());
  for (int toggles : {1, 2, 3}) {
    for (int i = 0; i < toggles; ++i) {
      // The second animator leaves and rejoins while the first is out, so they do not come back in
      // the order they left.
      animator->SetEnabled(false);
      others[0]->SetEnabled(false);
      others[0]->SetEnabled(true);
      animator->SetEnabled(true);
    }
    Step(6);
  }
  // 6 + 3 * 6 = 24 frames, and 24/60 = 0.4; an animator listed twice would run ahead, a lost one
  // would lag. The third is never toggled and shows that the others' changes do not make it miss a
  // tick.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-4);
  EXPECT_NEAR(others[0]->GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-4);
  EXPECT_NEAR(others[2]->GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-4);
}

// Every pose the animator gives, bit for bit, over loops, holds, fades and a
// trigger: recorded once, so that a change to how poses are worked out must
// leave each of them as it was.
TEST_F(AnimatorTest, PosesStayTheSameBitForBit) {
  auto controller = WarriorController();
  ClipTrack armTrack{"Arm", {{0, {0, 0, 0}}, {0.3f, {0.2f, 0.5f, 0}}, {1, {0, 0, 0}}},
                {{0, {0, 0, -10}}, {0.45f, {-70, 15, 5}}, {1, {0, 0, -10}}}, KeyInterpolation::Smooth};
  // A higher layer poses the arm all along; the sword follows the base layer's states.
  AnimatorLayer& upper = controller->AddLayer("Upper");
  upper.defaultState = "Swing";
  upper.states = {{.name = "Swing", .length = 0.7f, .loop = true,
                   .clip = std::make_shared<AnimationClip>(std::vector<ClipTrack>{armTrack})}};
  animator->SetController(controller);
  Testing::StateHasher hash;
  const auto mixPoses = [&] {
    for (const GameObject* posed : {arm, sword}) {
      const Vector3 position = posed->transform().LocalPosition();
      const Quaternion rotation = posed->transform().LocalRotation();
      hash.Mix(position.x).Mix(position.y).Mix(position.z);
      hash.Mix(rotation.x).Mix(rotation.y).Mix(rotation.z).Mix(rotation.w);
    }
  };
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      mixPoses();
    }
  };
  play(20);
  animator->SetBool("Run", true);
  play(25);
  // 0.6 of Run's 0.5 s is a fade of 18 frames.
  animator->CrossFade("Attack", 0.6f);
  play(50);
  // After 50 frames Attack is still playing; with Run cleared it exits to Idle within the next 40
  // and stays there.
  animator->SetBool("Run", false);
  play(40);
  animator->SetTrigger("Dead");
  play(20);
  // Covers 155 frames of two objects with seven floats each. The match is exact, without a
  // tolerance, so even a reordering of float operations can change the value.
  EXPECT_EQ(hash.Value(), 18210995558045546147ull);
}

// Root motion starts out on; only the stored switch is checked, not its effect on movement.
TEST_F(AnimatorTest, RootMotionSwitchIsKept) {
  EXPECT_TRUE(animator->ApplyRootMotion());
  animator->SetApplyRootMotion(false);
  EXPECT_FALSE(animator->ApplyRootMotion());
}

}  // namespace

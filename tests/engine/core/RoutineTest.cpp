/*
 * Checks in which frame each step of a routine runs, and what ends a routine early. Stepper's
 * routines write the frame count into a list as they go; the tests start them, step the runtime a
 * known number of frames and compare the list with the expected numbers. A new runtime begins at
 * frame 0 and a second takes 60 frames, which is where numbers such as 30 for half a second come
 * from. Tests that run through several cases make a new runtime for each, so the count starts
 * over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Records the frame in which each step of its routines runs.
class Stepper : public Component {
 public:
  std::vector<std::uint64_t> frames;
  std::uint64_t updateFrame = 0;

  // Keeps the frame of the latest tick, so a test can see that the tick of a frame has already run
  // when a routine resumes in it.
  void Update() override { updateFrame = Time::FrameCount(); }

  // The first entry is written before any wait, so it shows the frame of the start; the second
  // shows the frame of the resume.
  Routine WaitSeconds(double seconds) {
    frames.push_back(Time::FrameCount());
    co_await Wait(seconds);
    frames.push_back(Time::FrameCount());
  }
  Routine WaitTwoFrames() {
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
  }
  Routine ReuseWait() {
    // One wait object is awaited three times. Each await has to measure its half second anew and
    // not from the first use.
    const Wait half(0.5);
    for (int i = 0; i < 3; ++i) {
      co_await half;
      frames.push_back(Time::FrameCount());
    }
  }
  Routine Realtime(double seconds) {
    co_await WaitRealtime(seconds);
    frames.push_back(Time::FrameCount());
  }
  // The routine keeps only the pointer, so the flag must outlive it.
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    frames.push_back(Time::FrameCount());
  }
  // The wait comes first so that the exception is thrown while a frame resumes the routine, and
  // not inside the StartRoutine call.
  Routine Throws() {
    co_await NextFrame();
    throw ArgumentException("routine failed");
  }
  Routine DeactivatesItself() {
    co_await NextFrame();
    // The running step is not cut off here: it goes on to the next wait, so 1 is recorded and 2 is
    // not. These two entries are markers, not frame counts.
    gameObject().SetActive(false);
    frames.push_back(1);
    co_await NextFrame();
    frames.push_back(2);
  }
};

// Starts a routine that waits for the next frame from inside one of the
// frame's own steps: its first-start, its tick, or a step of another routine.
class StartsFromWithin : public Stepper {
 public:
  enum class Phase { Start, Update, Routine };
  Phase from = Phase::Update;
  // Zero means not started yet. That works because the first start happens in frame 1 at the
  // earliest.
  std::uint64_t startedIn = 0;

  void Start() override {
    if (from == Phase::Start) Begin();
    // The routine case takes a detour: this outer routine waits one frame and calls Begin from its
    // own resumed step.
    if (from == Phase::Routine) StartRoutine(StartsAfterAFrame());
  }
  void Update() override {
    // The tick comes every frame, so the zero check keeps it from starting the routine again.
    if (from == Phase::Update && startedIn == 0) Begin();
  }

 private:
  void Begin() {
    startedIn = Time::FrameCount();
    StartRoutine(WaitTwoFrames());
  }
  Routine StartsAfterAFrame() {
    co_await NextFrame();
    Begin();
  }
};

class RoutineTest : public Testing::EngineFixture {
 protected:
  Stepper* MakeStepper() { return Make("stepper")->AddComponent<Stepper>(); }
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->WaitSeconds(1.0));
  // No frame has been stepped, so the entry of frame 0 can only come from the StartRoutine call
  // itself.
  EXPECT_EQ(s->frames, (std::vector<std::uint64_t>{0}));
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrameAfterTheTicks) {
  Stepper* s = MakeStepper();
  Step();
  s->StartRoutine(s->WaitTwoFrames());  // started between frames 1 and 2
  Step();
  // Two entries and not three: the second wait must not be passed in the same frame as the first.
  ASSERT_EQ(s->frames.size(), 2u);
  EXPECT_EQ(s->frames[1], 2u);
  EXPECT_EQ(s->updateFrame, 2u) << "the tick of the frame ran before the routine resumed";
  Step();
  EXPECT_EQ(s->frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, ARoutineStartedWithinAFrameWaitsForTheNextOneBeforeResuming) {
  using Phase = StartsFromWithin::Phase;
  const std::pair<Phase, const char*> phases[] = {
      {Phase::Start, "first-start"}, {Phase::Update, "tick"}, {Phase::Routine, "routine step"}};
  for (const auto& [phase, name] : phases) {
    MakeRuntime();
    auto* s = Make("stepper")->AddComponent<StartsFromWithin>();
    // This can still be set after AddComponent because Start runs only in the first frame.
    s->from = phase;
    // Six frames cover the slowest case: the outer routine starts in frame 1 and begins the inner
    // one in frame 2, which then resumes in frames 3 and 4.
    Step(6);
    const std::uint64_t started = s->startedIn;
    ASSERT_NE(started, 0u) << name;
    EXPECT_EQ(s->frames, (std::vector<std::uint64_t>{started, started + 1, started + 2})) << name;
  }
}

TEST_F(RoutineTest, TimedWaitResumesInTheFirstFrameThatReachesTheDelay) {
  struct Case {
    double seconds;
    std::uint64_t frame;
  };
  // At 60 frames a second, 0.5 seconds is reached in frame 30. A hundredth of a second is shorter
  // than one frame and ends in frame 1, and a wait of zero still gives up the current frame.
  for (const Case c : {Case{0.5, 30}, Case{1.0, 60}, Case{0.01, 1}, Case{0.0, 1}}) {
    MakeRuntime();
    Stepper* s = MakeStepper();
    s->StartRoutine(s->WaitSeconds(c.seconds));
    // The five extra frames would reveal a second resume.
    Step(static_cast<int>(c.frame) + 5);
    ASSERT_EQ(s->frames.size(), 2u) << c.seconds;
    EXPECT_EQ(s->frames[1], c.frame) << c.seconds;
  }
}

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScaleAndRealtimeWaitDoesNot) {
  Stepper* scaled = MakeStepper();
  Stepper* real = MakeStepper();
  // At half speed, 0.5 scaled seconds take a full real second, so the scaled wait ends in frame 60
  // and the realtime one in frame 30.
  Time::SetTimeScale(0.5f);
  scaled->StartRoutine(scaled->WaitSeconds(0.5));
  real->StartRoutine(real->Realtime(0.5));
  Step(70);
  EXPECT_EQ(real->frames, (std::vector<std::uint64_t>{30}));
  EXPECT_EQ(scaled->frames, (std::vector<std::uint64_t>{0, 60}));
}

TEST_F(RoutineTest, AWaitObjectCanBeReused) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->ReuseWait());
  Step(100);
  EXPECT_EQ(s->frames, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST_F(RoutineTest, WaitUntilChecksInLaterFrames) {
  Stepper* s = MakeStepper();
  // The flag is true from the beginning, yet the routine may not run on during its start: the
  // condition is first answered in frame 1.
  bool flag = true;
  s->StartRoutine(s->Until(&flag));
  EXPECT_TRUE(s->frames.empty());
  Step();
  EXPECT_EQ(s->frames, (std::vector<std::uint64_t>{1}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
  Stepper* s = MakeStepper();
  auto handle = s->StartRoutine(s->WaitSeconds(0.5));
  // 0.2 seconds fall short of the wait of 0.5, so the routine is still waiting when its object is
  // switched off.
  StepSeconds(0.2);
  s->gameObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  s->gameObject().SetActive(true);
  // Long enough for the old wait to have ended, so an entry would show a routine that came back
  // with its object.
  StepSeconds(1.0);
  EXPECT_EQ(s->frames.size(), 1u);
}

TEST_F(RoutineTest, DisablingTheComponentLeavesItsRoutinesRunning) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->WaitSeconds(0.5));
  // Only the object's activity governs its routines; the component's own switch stops ticks and
  // not waits.
  s->SetEnabled(false);
  StepSeconds(1.0);
  EXPECT_EQ(s->frames.size(), 2u);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
  Stepper* s = MakeStepper();
  auto handle = s->StartRoutine(s->WaitSeconds(0.5));
  runtime->Destroy(&s->gameObject());
  Step();
  EXPECT_FALSE(handle.IsRunning());
  // The runtime must drop the ended routine too, not just report the handle as stopped.
  EXPECT_EQ(runtime->Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsAfterThatStep) {
  Stepper* s = MakeStepper();
  s->StartRoutine(s->DeactivatesItself());
  // Three frames give the second marker time to appear if the routine were wrongly resumed.
  Step(3);
  EXPECT_EQ(s->frames, (std::vector<std::uint64_t>{1}));
}

TEST_F(RoutineTest, StopByHandleAndFailureInARoutine) {
  LogCapture log;
  Stepper* s = MakeStepper();
  auto stopped = s->StartRoutine(s->WaitSeconds(0.1));
  s->StopRoutine(stopped);
  auto failing = s->StartRoutine(s->Throws());
  Step(20);
  // The single entry is the one written at the start. The stopped wait would have ended after 6 of
  // the 20 frames.
  EXPECT_EQ(s->frames.size(), 1u);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(log.Contains("Unhandled ArgumentException in a routine: routine failed"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
  LogCapture log;
  Stepper* s = MakeStepper();
  s->gameObject().SetActive(false);
  auto handle = s->StartRoutine(s->WaitSeconds(0.1));
  EXPECT_FALSE(handle.IsRunning());
  // Not even the part before the first wait has run.
  EXPECT_TRUE(s->frames.empty());
  EXPECT_TRUE(log.Contains("Routine not started: 'stepper' is not active"));
}

}  // namespace

/*
 * Runs tweens and sequences inside a test runtime, advancing it frame by frame with Step and
 * reading the results from transforms, handles and callbacks. Frames last 1/60 s, so durations
 * turn into exact frame counts: 0.1 s is 6 frames and 0.5 s is 30. Creating a tween changes
 * nothing by itself; values move during the following steps, and a handle stays usable after its
 * tween has ended. The tests cover timing, looping, the ways a tween can end early, and the calls
 * that are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

class TweenTest : public Testing::EngineFixture {
 protected:
  // A linear tween of the object's local x from 0 to 1.
  Tween MoveX(Engine::GameObject& object, float duration) {
    // Linear easing makes x equal to the elapsed share of the duration, so expected values can be
    // read off the frame count.
    return Tweens::LocalMove(object.transform(), {1, 0, 0}, duration).SetEase(Ease::Linear);
  }
  float X(Engine::GameObject& object) const { return object.transform().LocalPosition().x; }
  float ScaleX(Engine::GameObject& object) const { return object.transform().LocalScale().x; }
  // Counts the tweens held by the manager, which shows that ended ones are dropped there and do
  // not merely report themselves inactive through their handles.
  size_t Running() { return runtime->Service<Engine::TweenManager>().ActiveCount(); }
};

TEST_F(TweenTest, MovesLinearlyAndCompletesOnItsLastFrame) {
  auto* object = Make();
  int completions = 0;
  Tween tween = MoveX(*object, 0.5f).OnComplete([&] { ++completions; });
  // 0.5 s is 30 frames: 15 give one half, frame 29 is still running and frame 30 both sets the
  // final value and completes. The five extra frames prove that completion is not raised again.
  Step(15);
  EXPECT_NEAR(X(*object), 0.5f, 1e-4);
  Step(14);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(completions, 0);
  Step(1);
  EXPECT_FLOAT_EQ(X(*object), 1.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 1);
  Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Running(), 0u);
}

// The delay takes 6 frames and the move 12. The start value is read only when the delay is over,
// so the jump to 16 at frame 3 counts: at frame 12 the move is half way from 16 to 20. World x 20
// under a parent at 10 leaves a local x of 10.
TEST_F(TweenTest, MoveIsInWorldSpaceAndStartsFromWhereTheTargetIsAfterTheDelay) {
  auto* parent = Make("Parent");
  parent->transform().SetPosition({10, 0, 0});
  auto* child = Make("Child", &parent->transform());
  Tweens::Move(child->transform(), {20, 0, 0}, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
  Step(3);
  EXPECT_FLOAT_EQ(child->transform().Position().x, 10.0f);
  child->transform().SetPosition({16, 0, 0});  // moved by someone else during the delay
  Step(9);
  EXPECT_NEAR(child->transform().Position().x, 18.0f, 1e-4);
  Step(6);
  EXPECT_FLOAT_EQ(child->transform().Position().x, 20.0f);
  EXPECT_FLOAT_EQ(child->transform().LocalPosition().x, 10.0f);
}

// A tween started in a tick and a routine waiting as long, started in the same
// tick, end in the same frame.
class TweenAndWait : public Engine::Component {
 public:
  // Starts the tween and the routine in the same update, once, so that both measure their 0.5 s
  // from the same frame.
  void Update() override {
    if (started) return;
    started = true;
    Tweens::Scale(transform(), 2.0f, 0.5f).OnComplete([this] { tweenFrame = Engine::Time::FrameCount(); });
    StartRoutine(Waiter());
  }
  Engine::Routine Waiter() {
    co_await Engine::Wait(0.5);
    waitFrame = Engine::Time::FrameCount();
  }
  bool started = false;
  // Zero means not ended yet. Two zeros would compare equal, so the test also checks the frame
  // number itself.
  std::uint64_t tweenFrame = 0;
  std::uint64_t waitFrame = 0;
};

TEST_F(TweenTest, ATweenStartedInATickEndsWithARoutineWaitOfTheSameLength) {
  auto* probe = Make()->AddComponent<TweenAndWait>();
  Step(40);
  EXPECT_EQ(probe->tweenFrame, 31u);  // started in frame 1, 30 frames of 1/60 s later
  EXPECT_EQ(probe->waitFrame, probe->tweenFrame);
}

// The interval ends at frame 18, the first scale at 30 and the second at 42. Steps stop half way
// through each scale and one frame before the callback, which is due exactly where the first scale
// ends.
TEST_F(TweenTest, SequenceWaitsScalesUpRunsItsCallbackThenScalesBack) {
  auto* label = Make("Label");
  std::vector<std::uint64_t> callbackFrames;
  Sequence pulse = Sequence::Create();
  pulse.AppendInterval(0.3f)
      .Append(Tweens::Scale(label->transform(), 1.2f, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { callbackFrames.push_back(Engine::Time::FrameCount()); })
      .Append(Tweens::Scale(label->transform(), 1.0f, 0.2f).SetEase(Ease::Linear));
  EXPECT_NEAR(pulse.TotalDuration(), 0.7, 1e-6);
  Step(18);
  EXPECT_FLOAT_EQ(ScaleX(*label), 1.0f);
  Step(6);
  EXPECT_NEAR(ScaleX(*label), 1.1f, 1e-4);
  Step(5);
  EXPECT_TRUE(callbackFrames.empty());
  Step(1);
  EXPECT_FLOAT_EQ(ScaleX(*label), 1.2f);
  EXPECT_EQ(callbackFrames, std::vector<std::uint64_t>{30});
  Step(6);
  EXPECT_NEAR(ScaleX(*label), 1.1f, 1e-4);  // the second scale started from 1.2
  Step(6);
  EXPECT_FLOAT_EQ(ScaleX(*label), 1.0f);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(callbackFrames.size(), 1u);
}

// Join places a tween beside the one appended before it, and the next Append waits for the longer
// of the two. The scale is done at frame 6, yet the move in y begins only at frame 12, when the
// move in x has ended.
TEST_F(TweenTest, JoinedTweensRunTogether) {
  auto* object = Make();
  Sequence::Create()
      .Append(MoveX(*object, 0.2f))
      .Join(Tweens::Scale(object->transform(), 3.0f, 0.1f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMove(object->transform(), {1, 5, 0}, 0.1f).SetEase(Ease::Linear));
  Step(6);
  EXPECT_NEAR(X(*object), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(ScaleX(*object), 3.0f);
  Step(6);
  EXPECT_NEAR(object->transform().LocalPosition().y, 0.0f, 1e-4);
  Step(6);
  EXPECT_FLOAT_EQ(object->transform().LocalPosition().y, 5.0f);
}

TEST_F(TweenTest, EndlessYoyoSequenceRunsBackAndForthUntilKilled) {
  auto* plus = Make("Plus");
  Sequence pulse = Sequence::Create();
  pulse.Append(Tweens::Scale(plus->transform(), 1.3f, 0.2f).SetEase(Ease::Linear));
  pulse.SetLoops(-1, LoopType::Yoyo);
  Step(6);
  EXPECT_NEAR(ScaleX(*plus), 1.15f, 1e-4);
  Step(6);
  EXPECT_FLOAT_EQ(ScaleX(*plus), 1.3f);
  Step(6);
  EXPECT_NEAR(ScaleX(*plus), 1.15f, 1e-4);
  Step(6);
  EXPECT_NEAR(ScaleX(*plus), 1.0f, 1e-4);
  // One pass takes 12 frames. After 24 frames the sequence is back at its start, and 100 further
  // passes, an even number, leave it there heading up again. Three more frames are a quarter of
  // the way: 1 + 0.3 / 4 = 1.075.
  Step(12 * 100 + 3);
  EXPECT_NEAR(ScaleX(*plus), 1.075f, 1e-3);
  EXPECT_TRUE(pulse.IsActive());

  pulse.Kill();
  const float stoppedAt = ScaleX(*plus);
  Step(5);
  EXPECT_FLOAT_EQ(ScaleX(*plus), stoppedAt);
  EXPECT_FALSE(pulse.IsActive());
}

struct LoopCase {
  const char* name;
  LoopType type;
  int frames;
  float expected;
};

// Adds the parameter through WithParamInterface because TweenTest already derives from the test
// base class; TestWithParam would bring in a second one.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueFollowsTheLoopType) {
  auto* object = Make();
  MoveX(*object, 0.1f).SetLoops(3, GetParam().type);
  Step(GetParam().frames);
  EXPECT_NEAR(X(*object), GetParam().expected, 1e-4);
}

// Each loop lasts 6 frames and there are three. Frame 8 is 2 frames into the second loop: 2/6 when
// restarting, 1 - 2/6 on the way back. On the boundary at frame 12 a restarting tween still shows
// the end value 1 rather than jumping to 0. By frame 40 the tween is long over and keeps the value
// of its third, forward pass.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"RestartAfter8Frames", LoopType::Restart, 8, 1.0f / 3},
                                           LoopCase{"YoyoAfter8Frames", LoopType::Yoyo, 8, 2.0f / 3},
                                           LoopCase{"RestartAfter12Frames", LoopType::Restart, 12, 1.0f},
                                           LoopCase{"YoyoAfter12Frames", LoopType::Yoyo, 12, 0.0f},
                                           LoopCase{"YoyoAfter18Frames", LoopType::Yoyo, 18, 1.0f},
                                           LoopCase{"YoyoAfter40Frames", LoopType::Yoyo, 40, 1.0f}),
                         Testing::ByName());

TEST_F(TweenTest, SequenceCallbacksFireOncePerPassInBothLoopTypes) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    // The callbacks hold a reference to this log, so the sequence must be over before the
    // iteration ends. Its two passes take 24 of the 30 frames stepped.
    std::vector<std::string> log;
    auto note = [&](const char* what) {
      // The frame number is read when the callback fires, not when note is called.
      return [&log, what] { log.push_back(std::string(what) + "@" + std::to_string(Engine::Time::FrameCount())); };
    };
    const std::uint64_t start = runtime->TimeData().frameCount;
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback(note("a")).AppendInterval(0.1f).AppendCallback(note("b")).AppendInterval(0.1f);
    sequence.SetLoops(2, type).OnComplete(note("done"));
    Step(30);
    // The second iteration begins at a later frame, so expected frames are counted from the start
    // of its own sequence.
    auto at = [&](const char* what, int frame) { return std::string(what) + "@" + std::to_string(start + frame); };
    if (type == LoopType::Restart) {
      // A callback at time 0 fires in the first frame of a pass, hence 1 and 13. On the way back
      // the order is reversed: "b" is met half way, at 18, and "a" at the very end, at 24, still
      // before completion.
      EXPECT_EQ(log, (std::vector<std::string>{at("a", 1), at("b", 6), at("a", 13), at("b", 18), at("done", 24)}));
    } else {
      EXPECT_EQ(log, (std::vector<std::string>{at("a", 1), at("b", 6), at("b", 18), at("a", 24), at("done", 24)}));
    }
  }
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndRaisesNothing) {
  auto* object = Make();
  bool completed = false;
  Tween tween = MoveX(*object, 0.5f).OnComplete([&] { completed = true; });
  Step(10);
  const float reached = X(*object);
  tween.Kill();
  Step(40);
  EXPECT_FLOAT_EQ(X(*object), reached);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
}

// Loops one and three run forward, so the last of three yoyo loops ends at 1, even though the kill
// comes during the first. The second kill finds the tween already ended and must not raise
// completion again.
TEST_F(TweenTest, KillWithCompletingJumpsToTheEndOfTheLastLoopAndRaisesCompletion) {
  auto* object = Make();
  int completed = 0;
  Tween tween = MoveX(*object, 0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Step(10);
  tween.Kill(true);
  EXPECT_FLOAT_EQ(X(*object), 1.0f);
  EXPECT_EQ(completed, 1);
  tween.Kill(true);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillingAnEndlessSequenceWithCompletingEndsTheCurrentLoop) {
  auto* object = Make();
  Sequence sequence = Sequence::Create();
  sequence.Append(MoveX(*object, 0.2f)).SetLoops(-1, LoopType::Restart);
  // Two loops of 12 frames and 6 frames of the next. An endless sequence has no last loop to jump
  // to, so completing it means finishing this one.
  Step(30);  // half way through the third loop
  sequence.Kill(true);
  EXPECT_FLOAT_EQ(X(*object), 1.0f);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsDestroyedTarget) {
  auto* object = Make();
  bool completed = false;
  Tween tween = MoveX(*object, 0.5f).OnComplete([&] { completed = true; });
  Step(5);
  runtime->Destroy(object);
  // Destruction is deferred, so the tween still finds its target during this frame and ends only
  // in the next one.
  Step(1);  // the object goes at the end of this frame
  EXPECT_TRUE(tween.IsActive());
  Step(1);
  EXPECT_FALSE(tween.IsActive());
  Step(40);
  EXPECT_FALSE(completed);
  tween.Kill(true);  // reaching a dead target through the handle is harmless
  EXPECT_FALSE(completed);
  EXPECT_EQ(Running(), 0u);
}

// Losing one target is not enough to end the sequence. It keeps its timing, and at frame 23 the
// second move, which began at frame 12, is under way. Only when the second target is gone as well
// does it end, despite its endless loops.
TEST_F(TweenTest, SequenceDiesWhenEveryTargetOfItsTweensIsGone) {
  auto* first = Make("First");
  auto* second = Make("Second");
  Sequence sequence = Sequence::Create();
  sequence.Append(MoveX(*first, 0.2f)).Append(MoveX(*second, 0.2f)).SetLoops(-1);
  Step(3);
  runtime->Destroy(first);
  Step(20);
  EXPECT_TRUE(sequence.IsActive());
  EXPECT_GT(X(*second), 0.0f);
  runtime->Destroy(second);
  Step(2);
  EXPECT_FALSE(sequence.IsActive());
}

// The target stays alive throughout, so what ends the tween is the link to the destroyed owner.
// Completion is not raised, which keeps the callback from running after the object it depends on
// has gone.
TEST_F(TweenTest, LinkedOwnerEndsATweenWhoseCallbackReachesIntoIt) {
  auto* target = Make("Target");
  auto* owner = Make("Owner");
  bool completed = false;
  Tween tween = MoveX(*target, 0.2f).SetLink(*owner).OnComplete([&] { completed = true; });
  runtime->Destroy(owner);
  Step(20);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillByTargetEndsItsTweensAndSequencesButNoOthers) {
  auto* target = Make("Target");
  auto* other = Make("Other");
  bool completed = false;
  Tween own = MoveX(*target, 0.5f).OnComplete([&] { completed = true; });
  Sequence holding = Sequence::Create();
  holding.AppendInterval(0.1f).Append(Tweens::Scale(target->transform(), 2.0f, 0.5f));
  Tween foreign = MoveX(*other, 0.5f);
  Step(3);
  // A sequence counts once, so the own tween and the holding sequence make 2. At frame 3 the
  // sequence is still in its 6-frame interval, but completing it carries the scale through to its
  // end value all the same.
  EXPECT_EQ(Tweens::Kill(target->transform(), true), 2);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(X(*target), 1.0f);
  EXPECT_FLOAT_EQ(ScaleX(*target), 2.0f);
  EXPECT_FALSE(holding.IsActive());
  EXPECT_TRUE(foreign.IsActive());
  EXPECT_EQ(Tweens::Kill(*target), 0);
}

// With the time scale at 0 the frames still pass, but only the tween that ignores the scale
// advances: 15 of its 30 frames.
TEST_F(TweenTest, UnscaledTweenMovesWhileGameTimeIsStopped) {
  auto* scaled = Make();
  auto* unscaled = Make();
  MoveX(*scaled, 0.5f);
  MoveX(*unscaled, 0.5f).SetIgnoreTimeScale();
  runtime->TimeData().timeScale = 0;
  Step(15);
  EXPECT_FLOAT_EQ(X(*scaled), 0.0f);
  EXPECT_NEAR(X(*unscaled), 0.5f, 1e-4);
}

// Six frames reach 0.2. The 20 paused frames do not count, so another 24 complete the 30. A paused
// tween is active but not playing.
TEST_F(TweenTest, PausedTweenHoldsItsPlaceUntilPlayed) {
  auto* object = Make();
  Tween tween = MoveX(*object, 0.5f);
  Step(6);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  Step(20);
  EXPECT_NEAR(X(*object), 0.2f, 1e-4);
  tween.Play();
  Step(24);
  EXPECT_FLOAT_EQ(X(*object), 1.0f);
}

TEST_F(TweenTest, ZeroDurationTweenSetsItsValueInTheNextFrame) {
  auto* object = Make();
  object->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
  Tween tween = Tweens::Scale(object->transform(), 1.0f, 0);
  // Even with no duration the value is left alone until the next step, so settings can still be
  // chained after creation.
  EXPECT_FLOAT_EQ(ScaleX(*object), 1.3f);
  Step(1);
  EXPECT_FLOAT_EQ(ScaleX(*object), 1.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, GenericTweenDrivesAnyValueThroughItsSetter) {
  auto* object = Make();
  Engine::Color color = Engine::Color::White();
  // The getter supplies the start value and the setter receives each new one, so the color
  // variable must outlive the tween. White to clear takes every channel from 1 to 0, which is why
  // red and alpha both read one half after 6 of 12 frames.
  Tweens::To(*object, [&] { return color; }, [&](Engine::Color c) { color = c; }, Engine::Color::Clear(), 0.2f)
      .SetEase(Ease::Linear);
  Step(6);
  EXPECT_NEAR(color.a, 0.5f, 1e-4);
  EXPECT_NEAR(color.r, 0.5f, 1e-4);
}

// On a default handle, asking for the state or killing is allowed and does nothing, while
// configuring it throws, since there is no tween to change.
TEST_F(TweenTest, EmptyHandleIsNoTween) {
  Tween none;
  EXPECT_FALSE(none.IsActive());
  none.Kill(true);
  EXPECT_THROW(none.SetEase(Ease::Linear), Engine::NullReferenceException);
  EXPECT_THROW(Sequence().AppendInterval(1), Engine::NullReferenceException);
}

// Append is refused in two cases: the tween already belongs to another sequence, or it has already
// run for a frame by itself.
TEST_F(TweenTest, ATweenJoinsOneSequenceOnlyBeforeItStarts) {
  auto* object = Make();
  Tween tween = MoveX(*object, 0.5f);
  Sequence first = Sequence::Create();
  first.Append(tween);
  EXPECT_THROW(Sequence::Create().Append(tween), Engine::ArgumentException);
  Tween running = MoveX(*object, 0.5f);
  Step(1);
  EXPECT_THROW(Sequence::Create().Append(running), Engine::ArgumentException);
}

}  // namespace

/*
 * Feeds pointer events into the input system and reads the button state and position frame by
 * frame. Events wait in a queue until a step takes them in, and a step handles at most one change
 * of the button, so quick taps are spread over several frames instead of being lost.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "tests/support/EngineFixture.h"

namespace {
using Engine::Input;
using Engine::Vector2;

// Down and up are true for the single frame of the change, held for as long as the button is
// pressed. The defaulted comparison lets a whole frame be checked at once.
struct ButtonState {
  bool down, held, up;
  bool operator==(const ButtonState&) const = default;
};

ButtonState Read() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }

class InputTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    // The pointer is built on the runtime, which the base set-up has to provide first.
    EngineFixture::SetUp();
    pointer = std::make_unique<Engine::ScriptedPointer>(*runtime);
  }
  std::unique_ptr<Engine::ScriptedPointer> pointer;
};

TEST_F(InputTest, PressHoldAndReleaseAcrossFrames) {
  pointer->Press({100, 200});
  Step();
  EXPECT_EQ(Read(), (ButtonState{true, true, false}));
  EXPECT_EQ(Input::MousePosition(), (Engine::Vector3{100, 200, 0}));
  pointer->MoveTo({150, 250});
  Step();
  EXPECT_EQ(Read(), (ButtonState{false, true, false}));
  EXPECT_EQ(Input::MousePosition(), (Engine::Vector3{150, 250, 0}));
  pointer->Release();
  Step();
  EXPECT_EQ(Read(), (ButtonState{false, false, true}));
  Step();
  EXPECT_EQ(Read(), (ButtonState{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameAreSeenOnConsecutiveFrames) {
  pointer->Press({10, 20});
  pointer->Release();
  pointer->Press({30, 40});
  pointer->Release();
  // Four queued changes take four frames, and the fifth shows that nothing is left over.
  const ButtonState expected[] = {{true, true, false}, {false, false, true}, {true, true, false},
                                  {false, false, true}, {false, false, false}};
  for (const ButtonState& state : expected) {
    Step();
    EXPECT_EQ(Read(), state) << "frame " << runtime->TimeData().frameCount;
  }
  EXPECT_EQ(Input::MousePosition(), (Engine::Vector3{30, 40, 0}));
}

TEST_F(InputTest, OnlyThePrimaryButtonExistsAndStrayReleasesAreIgnored) {
  // A release with no press before it must not show as up on the next frame.
  pointer->Release();
  Step();
  EXPECT_EQ(Read(), (ButtonState{false, false, false}));
  pointer->Press({1, 1});
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTest, TheWindowFeedsTheSameSource) {
  // Pushes the event straight into the source, without the scripted pointer, and expects the same
  // result from the getters.
  Input::Source().Push({Engine::PointerEvent::Kind::Down, {5, 6}});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), (Engine::Vector3{5, 6, 0}));
}

}  // namespace

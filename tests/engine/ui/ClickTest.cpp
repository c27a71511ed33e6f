/*
 * Plays pointer presses, moves and releases over two buttons and checks which click handlers run,
 * in what order and in which frame. The scripted pointer only queues events; stepping a frame is
 * what delivers them, so the checks come after a step. Button listeners append to one shared list
 * of names, which shows both how many clicks arrived and their order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using Engine::Vector2;
using namespace Engine::UI;

// Screen pixels. The buttons are 200x100 around their points, so the left one spans x 240 to 440
// and the right one 640 to 840; the third point lies outside both.
constexpr Vector2 Left{340, 960};
constexpr Vector2 Right{740, 960};
constexpr Vector2 Nowhere{540, 100};

// Records pointer clicks on its element, and what the frame's tick saw of them.
class ClickRecorder : public Engine::Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData&) override { ++clicks; }
  // Copies the count as it stands during this frame's tick, so a click delivered after the tick
  // would be missing here.
  void Update() override { clicksSeenByTick = clicks; }
  int clicks = 0;
  int clicksSeenByTick = 0;
};

class ClickTest : public Testing::UiFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first: the canvas and the buttons are made through the fixture.
    UiFixture::SetUp();
    canvas = MakeCanvas();
    left = MakeButton("Left", Left);
    right = MakeButton("Right", Right);
    left->OnClick().Add([this] { clicked.push_back("Left"); });
    right->OnClick().Add([this] { clicked.push_back("Right"); });
  }

  Button* MakeButton(const std::string& name, Vector2 at) {
    // Images are placed relative to the canvas centre, so the centre of the 1080x1920 screen is
    // taken off: (340, 960) becomes (-200, 0).
    Image* image = MakeImage(name, *canvas, at - Vector2{540, 960}, {200, 100});
    return image->gameObject().AddComponent<Button>();
  }

  Canvas* canvas = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  std::vector<std::string> clicked;
};

using Names = std::vector<std::string>;

TEST_F(ClickTest, PressAndReleaseOnTheSameButtonClicksIt) {
  Tap(Left);
  EXPECT_EQ(clicked, Names{"Left"});
}

TEST_F(ClickTest, PressOnOneAndReleaseOnAnotherClicksNeither) {
  pointer->Press(Left);
  Step();
  pointer->MoveTo(Right);
  pointer->Release();
  // A press and a release queued together are handled on consecutive frames, so two steps are
  // needed to be sure both have been seen.
  Step(2);
  pointer->Press(Nowhere);
  pointer->MoveTo(Right);
  pointer->Release();
  Step(2);
  EXPECT_EQ(clicked, Names{});
}

TEST_F(ClickTest, DraggingAwayAndBackStillClicks) {
  pointer->Press(Left);
  Step();
  pointer->MoveTo(Nowhere);
  Step();
  // 50 to the right gives x = 390, still inside the button's edge at 440: the release must hit the
  // same button, not the same point.
  pointer->MoveTo(Left + Vector2{50, 0});
  pointer->Release();
  Step();
  EXPECT_EQ(clicked, Names{"Left"});
}

TEST_F(ClickTest, ANonInteractableButtonDoesNothingAndShowsItsDisabledColour) {
  ButtonColors colors;
  colors.disabledColor = {0.2f, 0.3f, 0.4f, 0.5f};
  left->SetColors(colors);
  left->SetInteractable(false);
  Tap(Left);
  EXPECT_EQ(clicked, Names{});
  // The image is white, so the colour drawn is the button's tint unchanged.
  EXPECT_EQ(left->TargetGraphic()->DrawColor(), colors.disabledColor);
  left->SetInteractable(true);
  EXPECT_EQ(left->TargetGraphic()->DrawColor(), Engine::Color::White());
}

TEST_F(ClickTest, AGroupThatIsNotInteractableLocksTheButtonsBelowIt) {
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  // The button's own flag is left alone; the lock comes from the group on the canvas above it.
  group->SetInteractable(false);
  Tap(Left);
  EXPECT_EQ(clicked, Names{});
  EXPECT_EQ(left->TargetGraphic()->Tint(), left->Colors().disabledColor);
  group->SetInteractable(true);
  Tap(Left);
  EXPECT_EQ(clicked, Names{"Left"});
}

TEST_F(ClickTest, AClickOnALabelGoesToItsButtonAndToOtherClickHandlersThere) {
  auto* recorder = left->gameObject().AddComponent<ClickRecorder>();
  // The label handles no clicks itself, so a click that hits it is passed up to the parent object,
  // where both the button and the recorder sit.
  Engine::GameObject* label = Make("Label", &left->transform());
  label->AddComponent<Text>()->SetText("Buy");
  left->SetInteractable(false);  // the other handlers do not ask the button
  Tap(Left);
  EXPECT_EQ(recorder->clicks, 1);
  EXPECT_EQ(clicked, Names{});
}

TEST_F(ClickTest, ClicksArriveBeforeTheTicksOfTheReleaseFrame) {
  auto* recorder = right->gameObject().AddComponent<ClickRecorder>();
  pointer->Press(Right);
  Step();
  pointer->Release();
  Step();
  // The recorder's tick of the release frame already saw the click, so handlers ran before it.
  EXPECT_EQ(recorder->clicksSeenByTick, 1);
}

TEST_F(ClickTest, ContentListenersRunFirstAndSurviveRemovingTheRunTimeOnes) {
  left->AddContentListener([this] { clicked.push_back("Content"); });
  Tap(Left);
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(clicked, (Names{"Content", "Left"}));
  // Clears the listeners added through OnClick; the content listener is held apart and still fires
  // on the next tap.
  left->OnClick().RemoveAll();
  Tap(Left);
  EXPECT_EQ(clicked, (Names{"Content", "Left", "Content"}));
}

TEST_F(ClickTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  Engine::LogCapture log;
  left->gameObject().AddComponent<ClickRecorder>();
  // Throws from inside the button's own listeners; the recorder is a separate handler on the same
  // object and must still get its click.
  left->OnClick().Add([]() { throw std::runtime_error("broken handler"); });
  auto* recorder = left->gameObject().GetComponent<ClickRecorder>();
  Tap(Left);
  EXPECT_TRUE(log.Contains("broken handler"));
  EXPECT_EQ(recorder->clicks, 1);
}

TEST_F(ClickTest, ThePointerIsOverTheInterfaceOnlyAboveAHit) {
  pointer->MoveTo(Left);
  Step();
  EXPECT_TRUE(EventSystem::Current().IsPointerOverUI());
  pointer->MoveTo(Nowhere);
  Step();
  EXPECT_FALSE(EventSystem::Current().IsPointerOverUI());
}

TEST_F(ClickTest, AButtonDestroyedBetweenPressAndReleaseIsNotClicked) {
  pointer->Press(Left);
  Step();
  runtime->Destroy(&left->gameObject());
  // The destruction takes effect over this frame, while the button is still held, so the release
  // finds no pressed element left to click.
  Step();
  pointer->Release();
  Step();
  EXPECT_EQ(clicked, Names{});
}

}  // namespace

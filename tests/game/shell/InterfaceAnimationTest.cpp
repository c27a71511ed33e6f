/*
 * Checks the interface motions frame by frame: panels sliding in and out, the pulse of a clicked
 * button, and a label turning to the camera. The slide and the pulse run on linear curves, so a
 * position or scale at a given time can be worked out by hand. Objects with settings are built
 * inactive and activated last, since the components read those settings when they wake. End
 * positions are compared with a tolerance of one frame's movement, because a motion may finish a
 * frame early or late.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ButtonAnimation.h"
#include "game/shell/UIAppearance.h"
#include "game/shell/UILookAtCamera.h"
#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"

using Engine::UI::RectTransform;
using Side = UIAppearance::AppearSide;
using State = UIAppearance::CurrentState;

namespace {

// The slide distance on the default 1080x1920 screen of a 600x400 panel in the
// middle of a 1080x1920 canvas whose scaler matches halfway: both modifiers are
// 540 / (0.5 * 1080) + 0.1 = 960 / (0.5 * 1920) + 0.1 = 1.1, so a vertical slide
// covers (960 + 400) * 1.1 and a horizontal one (540 + 600) * 1.1.
constexpr float VerticalDistance = 1496.0f;
constexpr float HorizontalDistance = 1254.0f;
constexpr float SlideTime = 0.5f;
// How far a vertical slide moves in one frame at 60 frames a second: 1496 / 60 / 0.5, or about
// 49.9 units.
constexpr float OneStep = VerticalDistance * (1.0f / 60.0f) / SlideTime;

class InterfaceAnimationTest : public Testing::GameFixture {
 protected:
  // Builds the canvas inactive, so that the slide's settings are in place before its creation step.
  UIAppearance* MakeSlide(Side side, State state, bool withScaler = true) {
    Engine::GameObject* canvas = Make("Canvas");
    canvas->SetActive(false);
    RectTransform::Of(*canvas);
    canvas->AddComponent<Engine::UI::Canvas>();
    if (withScaler) {
      auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
      scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
      scaler->SetReferenceResolution({1080, 1920});
      scaler->SetMatchWidthOrHeight(0.5f);
    }
    Engine::GameObject* panelObject = Make("Panel", &canvas->transform());
    panel = &RectTransform::Of(*panelObject);
    panel->SetSizeDelta({600, 400});
    auto* slide = panelObject->AddComponent<UIAppearance>();
    slide->_transform = panel;
    slide->_appearSide = side;
    slide->_currentState = state;
    slide->_animationTime = SlideTime;
    slide->_animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Activation runs the slide's creation step, which already places the panel, so tests can
    // check the start position without stepping.
    canvas->SetActive(true);
    return slide;
  }
  Engine::Vector3 PanelPosition() const { return panel->transform().LocalPosition(); }

  RectTransform* panel = nullptr;
};

TEST_F(InterfaceAnimationTest, UpEnterStartsAboveTheScreenAndComesToRestInTime) {
  MakeSlide(Side::Up, State::Enter);
  EXPECT_NEAR(PanelPosition().y, VerticalDistance, 0.01f);
  StepSeconds(SlideTime - 0.1);
  // After 0.4 of 0.5 seconds a fifth of the way is left, about 299 units, well above one frame's
  // movement.
  EXPECT_GT(PanelPosition().y, OneStep) << "still on its way";
  StepSeconds(0.1);
  EXPECT_NEAR(PanelPosition().y, 0.0f, OneStep);
}

TEST_F(InterfaceAnimationTest, UpExitLeavesUpwardsAndStaysActive) {
  UIAppearance* slide = MakeSlide(Side::Up, State::Exit);
  // An exit runs the same path the other way, starting at rest and ending at the full distance.
  EXPECT_NEAR(PanelPosition().y, 0.0f, 0.01f);
  StepSeconds(SlideTime);
  EXPECT_NEAR(PanelPosition().y, VerticalDistance, OneStep);
  EXPECT_TRUE(slide->gameObject().ActiveInHierarchy());
}

// A side and the local position its panel must start from, with y pointing up and the other axis
// at zero.
struct SideStart {
  const char* name;
  Side side;
  Engine::Vector2 start;
};

class SlideStartTest : public InterfaceAnimationTest, public ::testing::WithParamInterface<SideStart> {};

TEST_P(SlideStartTest, EachSideEntersFromOutsideTheScreenOnItsOwnAxis) {
  MakeSlide(GetParam().side, State::Enter);
  EXPECT_NEAR(PanelPosition().x, GetParam().start.x, 0.01f);
  EXPECT_NEAR(PanelPosition().y, GetParam().start.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sides, SlideStartTest,
                         ::testing::Values(SideStart{"Up", Side::Up, {0, VerticalDistance}},
                                           SideStart{"Down", Side::Down, {0, -VerticalDistance}},
                                           SideStart{"Left", Side::Left, {-HorizontalDistance, 0}},
                                           SideStart{"Right", Side::Right, {HorizontalDistance, 0}}),
                         Testing::ByName());

TEST_F(InterfaceAnimationTest, WithoutACanvasScalerTheSlideIsReportedAndEndsAtTheOrigin) {
  // The capture comes first, because the error is logged while MakeSlide activates the canvas.
  Engine::LogCapture log;
  UIAppearance* slide = MakeSlide(Side::Up, State::Enter, false);
  EXPECT_TRUE(log.Contains("NullReferenceException in Awake: No canvas scaler in root"));
  // Without a scaler no distance is worked out, so the offset stays 0 and the panel ends at the
  // origin.
  EXPECT_EQ(slide->StartOffset(), 0.0f);
  StepSeconds(SlideTime);
  EXPECT_EQ(PanelPosition(), Engine::Vector3::Zero());
}

class ButtonAnimationTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::GameObject* object = Make("Button");
    object->SetActive(false);
    // A base scale other than 1 shows that the pulse is added to the scale and does not multiply
    // it: a fifth of the way through it reads 2 + 0.2 = 2.2, where multiplying would give 2.4.
    object->transform().SetLocalScale({2, 2, 2});
    pulse = object->AddComponent<ButtonAnimation>();
    pulse->_duration = 0.5f;
    pulse->_resizeMultiplier = 1.0f;
    pulse->_animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);  // a ramp shows how far a pulse is
    object->SetActive(true);
  }
  float Scale() const { return pulse->transform().LocalScale().x; }

  ButtonAnimation* pulse = nullptr;
};

TEST_F(ButtonAnimationTest, ASecondClickStopsThePulseAndStartsANewOne) {
  pulse->OnPointerClick({});
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  StepSeconds(0.1);
  EXPECT_NEAR(Scale(), 2.2f, 1e-4f);
  pulse->OnPointerClick({});
  EXPECT_FLOAT_EQ(Scale(), 2.0f) << "the new pulse starts from its first value";
  EXPECT_EQ(runtime->Routines().Count(), 1u) << "the first pulse was stopped";
  // By now 0.55 seconds have passed since the first click, more than one pulse lasts, so only a
  // pulse timed from the second click can still be playing.
  StepSeconds(0.45);
  EXPECT_TRUE(pulse->IsPlaying()) << "the new pulse runs its whole length";
  StepSeconds(0.05);
  EXPECT_FALSE(pulse->IsPlaying());
  // Half a second is 30 frames, and the last value written belongs to frame 29, so the scale ends
  // at about 2.967 and neither reaches 3 nor returns to 2.
  EXPECT_NEAR(Scale(), 2.0f + 29.0f / 30.0f, 1e-4f) << "the scale stays where the last frame put it";
}

class LookAtTest : public Testing::GameFixture {};

TEST_F(LookAtTest, TheLabelFacesTheMainCameraEveryFrame) {
  auto* camera = Make("Camera")->AddComponent<Engine::Camera>();
  camera->SetMain(true);
  camera->transform().SetPosition({0, 10, -10});
  Engine::GameObject* label = Make("Label");
  label->AddComponent<UILookAt::UILookAtCamera>();
  Step();
  // The label stands at the origin, so the camera's normalised position is also the direction to
  // it. A dot product of 1 between unit vectors means that they point the same way.
  const Engine::Vector3 towards = Engine::Vector3{0, 10, -10}.Normalized();
  EXPECT_NEAR(Engine::Vector3::Dot(label->transform().Forward(), towards), 1.0f, 1e-4f);
  camera->transform().SetPosition({10, 0, 0});
  Step();
  EXPECT_NEAR(Engine::Vector3::Dot(label->transform().Forward(), Engine::Vector3::Right()), 1.0f, 1e-4f);
}

TEST_F(LookAtTest, ValidatingWithoutAMainCameraIsANullReference) {
  auto* look = Make("Label")->AddComponent<UILookAt::UILookAtCamera>();
  try {
    // Called directly, without a frame. FAIL is reached only if nothing is thrown, and an
    // exception of another type is not caught here, so it fails the test too.
    look->OnValidate();
    FAIL() << "no error";
  } catch (const Engine::NullReferenceException& error) {
    EXPECT_STREQ(error.what(), "There is no main camera!");
  }
}

}  // namespace

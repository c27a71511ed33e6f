/*
 * Runs tweens on interface elements and checks their colour, alpha and fill after a known number
 * of frames. The tweens are bound to the component they change: destroying that component ends
 * them, and it also serves as the key for killing them.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/tweenui/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Ease;
using Engine::UiTweens;

class UiTweensTest : public Testing::EngineFixture {};

TEST_F(UiTweensTest, FadesAnImageAlphaKeepingItsColour) {
  auto* image = Make("Hint")->AddComponent<Engine::UI::Image>();
  image->SetColor({1, 0.5f, 0, 0});
  UiTweens::Fade(*image, 1.0f, 0.2f).SetEase(Ease::Linear);
  // 0.1 s of 0.2 s takes alpha from 0 to 0.5; green starts at 0.5 too and must stay there.
  Step(6);
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
}

TEST_F(UiTweensTest, TweensALabelColourAndAnImageFill) {
  auto* text = Make("Label")->AddComponent<Engine::UI::Text>();
  auto* bar = Make("Bar")->AddComponent<Engine::UI::Image>();
  UiTweens::Color(*text, Engine::Color::Black(), 0.2f).SetEase(Ease::Linear);
  UiTweens::FillAmount(*bar, 0.25f, 0.2f).SetEase(Ease::Linear);
  Step(12);
  EXPECT_EQ(text->GetColor(), Engine::Color::Black());
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
}

TEST_F(UiTweensTest, FadesACanvasGroupAndDiesWithIt) {
  auto* object = Make("Max");
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  Engine::Tween fade = UiTweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4);
  // The component alone is destroyed while its object lives on, so the tween has to watch the
  // group itself.
  runtime->Destroy(group);
  Step(2);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweensTest, KillByElementStopsItsTweens) {
  auto* image = Make("Image")->AddComponent<Engine::UI::Image>();
  UiTweens::Fade(*image, 0.0f, 1.0f);
  // Kill returns how many tweens it stopped.
  EXPECT_EQ(Engine::Tweens::Kill(*image), 1);
}

}  // namespace

/*
 * Checks the loading label: a word in the text language followed by one to three dots, with a
 * change every half second. Each test initialises the Localizator before it makes the animation,
 * because the label already shows its first text when it becomes active. Some tests sample the
 * label over time; the others switch the object or the component off and on and expect the cycle
 * to restart from one dot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/settings/Localizator.h"
#include "game/start/LoadingScreenAnimation.h"
#include "tests/game/GameFixture.h"

using Localization::Localizator;
using Localization::TypeLanguage;

namespace {

class LoadingScreenAnimationTest : public Testing::GameFixture {
 protected:
  LoadingScreenAnimation* MakeAnimation() {
    // Set up inactive, as a scene is built, so that the first enable finds its label.
    Engine::GameObject* label = Make("LoadingText");
    label->SetActive(false);
    auto* animation = label->AddComponent<LoadingScreenAnimation>();
    animation->_text = label->AddComponent<Engine::UI::Text>();
    label->SetActive(true);
    return animation;
  }
  // The label at every half second, starting now.
  std::vector<std::string> TextsEveryHalfSecond(const LoadingScreenAnimation& animation, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
      // The text is read before time moves on, so entry i is the label at i times 0.5 s and the
      // first entry is the text shown at once.
      texts.push_back(animation._text->GetText());
      StepSeconds(0.5);
    }
    return texts;
  }
};

TEST_F(LoadingScreenAnimationTest, TheLabelCyclesThroughOneTwoAndThreeDotsEveryHalfSecond) {
  Localizator::Instance()->Init(TypeLanguage::EN);
  LoadingScreenAnimation* animation = MakeAnimation();
  // Five samples cover 0 to 2 s. The fourth, at 1.5 s, shows the wrap from three dots back to one.
  EXPECT_EQ(TextsEveryHalfSecond(*animation, 5),
            (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading.", "Loading.."}));
}

TEST_F(LoadingScreenAnimationTest, TheWordsAreLookedUpInTheTextLanguage) {
  Localizator::Instance()->Init(TypeLanguage::RU);
  LoadingScreenAnimation* animation = MakeAnimation();
  EXPECT_EQ(TextsEveryHalfSecond(*animation, 2), (std::vector<std::string>{"Загрузка.", "Загрузка.."}));
}

TEST_F(LoadingScreenAnimationTest, DeactivationStopsTheLabelAndActivationStartsItAgainFromOneDot) {
  Localizator::Instance()->Init(TypeLanguage::EN);
  LoadingScreenAnimation* animation = MakeAnimation();
  StepSeconds(0.5);
  animation->gameObject().SetActive(false);
  // Two seconds would hold four more changes and take a running label from two dots to three, so
  // two dots prove that it stood still.
  StepSeconds(2);
  EXPECT_EQ(animation->_text->GetText(), "Loading..");
  animation->gameObject().SetActive(true);
  EXPECT_EQ(TextsEveryHalfSecond(*animation, 2), (std::vector<std::string>{"Loading.", "Loading.."}));
}

// Switching only the component off and on again within a tick must not leave
// the earlier cycle writing over the new one.
TEST_F(LoadingScreenAnimationTest, ReenablingTheComponentRestartsTheCycleFromOneDot) {
  Localizator::Instance()->Init(TypeLanguage::EN);
  LoadingScreenAnimation* animation = MakeAnimation();
  // The restart comes at 0.25 s. The old cycle would change the label at 0.5 s, the new one does
  // so at 0.75 s. One dot at 0.6 s shows that the old cycle is gone, and two dots at 0.85 s show
  // that the new one runs.
  StepSeconds(0.25);
  animation->SetEnabled(false);
  animation->SetEnabled(true);
  StepSeconds(0.35);
  EXPECT_EQ(animation->_text->GetText(), "Loading.");
  StepSeconds(0.25);
  EXPECT_EQ(animation->_text->GetText(), "Loading..");
}

}  // namespace

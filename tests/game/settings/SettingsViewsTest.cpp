/*
 * Checks the settings labels and the scene music at component level, on objects put together by
 * hand. The two view classes are filled by the same template and must show the same three Russian
 * texts after one frame. The music test follows an audio source from activation to its first
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "game/settings/Localizator.h"
#include "game/settings/Music.h"
#include "game/settings/SettingsViewPanel.h"
#include "game/settings/SettingsWindow.h"
#include "tests/game/GameFixture.h"

using Engine::UI::Text;

namespace {

class SettingsViewsTest : public Testing::GameFixture {
 protected:
  // Works for any view with these three text fields. The labels are assigned after the component
  // is added, so a test must step a frame before reading them.
  template <class View>
  View* MakeView(const char* name) {
    Engine::GameObject* object = Make(name);
    auto* view = object->AddComponent<View>();
    view->settingsText = Make("Title", &object->transform())->AddComponent<Text>();
    view->musicText = Make("Music", &object->transform())->AddComponent<Text>();
    view->soundsText = Make("Sounds", &object->transform())->AddComponent<Text>();
    return view;
  }
};

TEST_F(SettingsViewsTest, BothViewsShowTheirLabelsInThePlayersLanguage) {
  Localization::Localizator::Instance()->Init(Localization::TypeLanguage::RU);
  auto* panel = MakeView<SettingsViewPanel>("Panel");
  auto* window = MakeView<SettingsWindow>("Window");
  Step();
  for (const auto& labels : {std::array{panel->settingsText, panel->musicText, panel->soundsText},
                             std::array{window->settingsText, window->musicText, window->soundsText}}) {
    EXPECT_EQ(labels[0]->GetText(), "Настройки");
    EXPECT_EQ(labels[1]->GetText(), "Музыка");
    EXPECT_EQ(labels[2]->GetText(), "Звуки");
  }
}

TEST_F(SettingsViewsTest, TheMusicPlaysFromTheSceneStartAndIsNotKeptAcrossScenes) {
  Engine::GameObject* object = Make("Music");
  // The object stays inactive until its clip and settings are in place, so the component wakes
  // with a complete source.
  object->SetActive(false);
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->SetClip(Engine::AudioClip::Create("loop", 1, 8000, std::vector<float>(8000, 0.1f)));
  // With play-on-awake off, playback seen after the step can only come from the Music component.
  source->SetPlayOnAwake(false);
  object->AddComponent<Music>();
  object->SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
  Step();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(object->GetScene(), &runtime->ActiveScene()) << "it lives with its scene";
}

}  // namespace

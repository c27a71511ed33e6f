#pragma once
// The three localised labels of a settings view, filled from the text table
// when the view first starts; SettingsViewPanel and SettingsWindow are this
// on a panel and on a plain component.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/settings/Localizator.h"

template <class Base>
class SettingsLabels : public Base {
 public:
  // Scene data.
  Engine::Ref<Engine::UI::Text> settingsText;
  Engine::Ref<Engine::UI::Text> musicText;
  Engine::Ref<Engine::UI::Text> soundsText;

  void Start() override {
    settingsText->SetText(Localization::Localizator::GetText("Settings"));
    musicText->SetText(Localization::Localizator::GetText("Music"));
    soundsText->SetText(Localization::Localizator::GetText("Sounds"));
  }
};

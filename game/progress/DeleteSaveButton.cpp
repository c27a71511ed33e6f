#include "game/progress/DeleteSaveButton.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/SettingsStore.h"

void DeleteSaveButton::OnEnable() {
  counter = 0;
  OwnButton()->OnClick().Add(this, &DeleteSaveButton::OnTap);
}

void DeleteSaveButton::OnDisable() {
  if (Engine::UI::Button* button = OwnButton()) button->OnClick().RemoveAll();
}

Engine::UI::Button* DeleteSaveButton::OwnButton() const { return GetComponent<Engine::UI::Button>(); }

void DeleteSaveButton::OnTap() {
  counter += 1;
  if (counter < maxClick) return;
  std::error_code ignored;
  std::filesystem::remove(Engine::Application::PersistentDataPath() + "/MergeData.dat", ignored);
  Engine::Settings::DeleteAll();
  Engine::Settings::Save();
  Engine::Application::Quit();
}

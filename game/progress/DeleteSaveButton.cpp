#include "game/progress/DeleteSaveButton.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"

void DeleteSaveButton::OnEnable() {
  counter = 0;
  // Without its button the reset cannot be reached; report it like any missing reference, not a crash.
  Engine::UI::Button* button = OwnButton();
  if (button == nullptr) throw Engine::NullReferenceException();
  button->OnClick().Add(this, &DeleteSaveButton::OnTap);
}

void DeleteSaveButton::OnDisable() {
  if (Engine::UI::Button* button = OwnButton()) button->OnClick().RemoveAll();
}

Engine::UI::Button* DeleteSaveButton::OwnButton() const { return GetComponent<Engine::UI::Button>(); }

void DeleteSaveButton::OnTap() {
  counter += 1;
  if (counter < maxClick) return;
  // A board save still being written would bring the file back.
  Engine::Runtime::Current().Settings().WaitUntilWritten();
  std::error_code ignored;
  std::filesystem::remove(Engine::Application::PersistentDataPath() + "/MergeData.dat", ignored);
  Engine::Settings::DeleteAll();
  Engine::Settings::Save();
  Engine::Application::Quit();
}

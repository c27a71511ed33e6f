#pragma once
// The real game booted headless up to the merge board of a player past the
// merge tutorial, with a player's finger on it: cells tapped and dragged where
// the camera shows them, buttons clicked, the save file written before a visit
// and read back after one.
#include <string>
#include <vector>

#include "content/GameConfig.h"
#include "content/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveLoadSystem.h"
#include "game/shell/SceneLoaders.h"
#include "game/tutorials/MergeTutorial.h"
#include "tests/game/tutorials/PlayerFixture.h"

namespace Testing {

class BoardFixture : public PlayerFixture {
 protected:
  static constexpr int StartingCells = 12;
  static constexpr int TrashIndex = 12;

  void SetUp() override {
    PlayerFixture::SetUp();
    Engine::RuntimeConfig config;
    config.language = Engine::SystemLanguage::English;
    MakeRuntime(config);
    pointer = std::make_unique<Engine::ScriptedPointer>(*runtime);
    // A player past the merge tutorial: nothing on the board is locked.
    Engine::Settings::SetInt(Vantor::Merge::MergeTutorial::KEY_TUTORIAL, Vantor::Merge::MergeTutorial::COUNT_TUTORIALS);
    Content::GameConfig game;
    game.analyticIsActive = false;
    Content::Boot(*runtime, game);
    for (int frame = 0; frame < 600 && runtime->ActiveScene().Name() != MergeScene::Name; ++frame) Step();
    ASSERT_EQ(runtime->ActiveScene().Name(), MergeScene::Name);
    Step(2);
  }

  // Opens the board again, as coming back from a battle does.
  void Reopen() {
    MergeScene::Load(Engine::LoadSceneMode::Single);
    Step(3);
  }
  // The board as it opens over this save file, balance and stored keys.
  void OpenWith(const std::vector<MergeUnitData>& records, int balance = 0) {
    MergeUnitsList list;
    for (const MergeUnitData& record : records) list.AddUnitData(record);
    Saver().SaveData(list);
    Engine::Settings::SetInt("CurrencyAmount", balance);
    Reopen();
  }
  static SaveLoadSystem::SaveLoadSystem<MergeUnitsList> Saver() { return SaveLoadSystem::SaveLoadSystem<MergeUnitsList>("MergeData"); }
  // The records of the save file; empty for a board saved without stacks.
  static std::vector<MergeUnitData> SavedBoard() {
    const MergeUnitsList list = Saver().GetLoadedData();
    return list.MergeUnitsDataList() != nullptr ? *list.MergeUnitsDataList() : std::vector<MergeUnitData>{};
  }

  Vantor::Merge::CellsField& Field() const { return *runtime->FindObjectOfType<Vantor::Merge::CellsField>(); }
  Vantor::Merge::Cell& CellAt(int index) const { return *Field().Cells().at(static_cast<size_t>(index)); }
  Vantor::Merge::MergeObject* StackOn(int index) const { return CellAt(index).MergeObject(); }
  CurrencyHandler& Currency() const { return *CurrencyHandler::Instance(); }

  Engine::Vector2 OnScreen(Engine::Vector3 world) const {
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  Engine::Vector2 CellOnScreen(int index) const { return OnScreen(CellAt(index).CentralPoint()); }
  void TapCell(int index) { Tap(CellOnScreen(index)); }
  void DragCell(int from, int to) { Drag(CellOnScreen(from), CellOnScreen(to)); }
  void ClickButton(const std::string& name) { Click(name); }

  // One of a cell's three markings, by name.
  Engine::UI::Image& Marking(int cell, const char* name) const {
    return *CellAt(cell).transform().Find("Markings")->Find(name)->gameObject().GetComponent<Engine::UI::Image>();
  }
  static Engine::GameObject& BadgePanel(const Vantor::Merge::MergeObject& stack) {
    return stack.transform().Find("LevelBadge")->Find("Badge")->Find("Panel")->gameObject();
  }
  static std::string BadgeText(const Vantor::Merge::MergeObject& stack) {
    return BadgePanel(stack).transform().Find("Level")->gameObject().GetComponent<Engine::UI::Text>()->GetText();
  }
};

}  // namespace Testing

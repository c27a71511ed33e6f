#include "content/scenes/MergeTutorialContent.h"

#include <string>

#include "content/ui/RewardWindowContent.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Runtime.h"
#include "game/ads/RewardWindow.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellToBuy.h"
#include "game/board/CellsField.h"
#include "game/board/MergeUIButton.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyView.h"
#include "game/shell/ViewPanel.h"
#include "game/tutorials/MergeTutorial.h"

namespace Content::Scenes {
namespace {

using Engine::Color;
using Engine::Vector2;

// Above the board's interface and below the reward window; it has no
// raycaster, so a hint never takes a click meant for the control it points at.
constexpr int HintsSortingOrder = 40;

ViewPanel* Hint(Engine::Transform& canvas, const std::string& name, Vector2 anchor, Vector2 position) {
  Engine::UI::Image* panel =
      Ui::Panel(canvas, name, Ui::Place::At(anchor, position, {940, 150}), Color(0.1f, 0.12f, 0.2f, 0.85f));
  Ui::Label(panel->transform(), "Text", Ui::Place::Fill(), "", 50, Color::FromHex("#FFF4D6"));
  return panel->gameObject().AddComponent<ViewPanel>();
}

Engine::GameObject& Child(Engine::Transform& parent, const std::string& name) {
  Engine::Transform* found = parent.Find(name);
  if (found == nullptr) throw Engine::NullReferenceException("The board has no " + name);
  return found->gameObject();
}

// The warrior's picture on its purchase button: the tutorial hides it while it points elsewhere and
// shows it again at its end, so it must be a part of the button that belongs on a finished board.
Engine::GameObject* PurchasePicture(Engine::GameObject& button) { return &Child(button.transform(), "Icon"); }

}  // namespace

Vantor::Merge::MergeTutorial* BuildMergeTutorial(Engine::Transform& boardCanvas, Vantor::Merge::CellsField& cellsField,
                                                 const Vantor::Merge::CellBuyHandler& cellBuyHandler,
                                                 CurrencyView& currencyView, CurrencyHandler& currencyHandler) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  auto& tutorial = *runtime.CreateObject("MergeTutorial")->AddComponent<Vantor::Merge::MergeTutorial>();
  // Creation follows the order of the scene's roots: this one comes after the tutorial's.
  currencyHandler.transform().SetParent(&runtime.CreateObject("Economy")->transform());

  // Two purchases in step 1, so that step 2 finds a pair to merge.
  tutorial._buyWarriorButtonClicksCount = 2;
  tutorial._buyAccherButtonClicksCount = 1;
  tutorial._mergesCount = 1;

  Engine::GameObject& swordman = Child(boardCanvas, "SwordmanButton");
  Engine::GameObject& archer = Child(boardCanvas, "ArcherButton");
  tutorial._buyWarriorButton = swordman.GetComponent<Vantor::Merge::MergeUIButton>();
  tutorial._buyWarriorImage = PurchasePicture(swordman);
  tutorial._buyArcherButton = archer.GetComponent<Vantor::Merge::MergeUIButton>();
  tutorial._buyArcherImageView = PurchasePicture(archer);
  tutorial._cellsField = &cellsField;
  tutorial._startLevelButton = Child(boardCanvas, "BattleButton").GetComponent<Engine::UI::Button>();
  // While the tutorial runs nobody has bought a cell, so the first extra cell is the one on offer.
  tutorial._buyCellButton = cellBuyHandler._cellsToBuy.front()->_buyCellButton;

  RewardWindow* window = Ui::BuildRewardWindow(currencyView);
  tutorial.rewardWindow = window;
  tutorial._currencydButton = Ui::BuildCurrencyButton(currencyView.transform(), *window);

  Engine::Transform& canvas = Ui::ScreenCanvas("TutorialCanvas", HintsSortingOrder)->transform();
  const Vector2 overButtons{0.5f, 0};
  tutorial._buyWarriorStepViewPanel = Hint(canvas, "BuyWarriorHint", overButtons, {0, 620});
  tutorial._mergeStepViewPanel = Hint(canvas, "MergeHint", {0.5f, 1}, {0, -300});
  tutorial._startBattleStepViewPanel = Hint(canvas, "StartBattleHint", overButtons, {0, 620});
  tutorial._buyArcherStepViewPanel = Hint(canvas, "BuyArcherHint", overButtons, {0, 620});
  tutorial._getRewardGoldStep = Hint(canvas, "GetGoldHint", {0.5f, 1}, {0, -260});
  tutorial._getRewardGoldStep_2 = Hint(canvas, "GetGoldHint2", {0.5f, 1}, {0, -260});
  tutorial._buyCellViewPanel = Hint(canvas, "BuyCellHint", overButtons, {0, 620});
  return &tutorial;
}

}  // namespace Content::Scenes

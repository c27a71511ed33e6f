#include "content/scenes/MergeTutorialContent.h"

#include <string>

#include "content/scenes/BoardLayout.h"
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


ViewPanel* Hint(Engine::Transform& canvas, const std::string& name, Vector2 anchor, Vector2 position) {
  Engine::UI::Image* panel =
      Ui::Panel(canvas, name, Ui::Place::At(anchor, position, {960, 140}), Color(0.1f, 0.12f, 0.2f, 0.85f));
  panel->SetRaycastTarget(false);
  Ui::Label(panel->transform(), "Text", Ui::Place::Fill(), "", 46, Color::FromHex("#FFF4D6"));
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

  Engine::Transform& canvas = Ui::ScreenCanvas("TutorialCanvas", Ui::HintsOrder)->transform();
  // Above the board's interface and below the windows; it has no raycaster, so
  // a hint never takes a click meant for the control it points at.
  // The hints keep to the interface's bands, so the board under them stays in sight.
  const Vector2 overButtons{0.5f, 0};
  const Vector2 underTopBar{0.5f, 1};
  const Vector2 bottomRow{0, BoardLayout::BottomHintRow};
  const Vector2 topRow{0, -BoardLayout::TopHintRow};
  tutorial._buyWarriorStepViewPanel = Hint(canvas, "BuyWarriorHint", overButtons, bottomRow);
  tutorial._mergeStepViewPanel = Hint(canvas, "MergeHint", underTopBar, topRow);
  tutorial._startBattleStepViewPanel = Hint(canvas, "StartBattleHint", overButtons, bottomRow);
  tutorial._buyArcherStepViewPanel = Hint(canvas, "BuyArcherHint", overButtons, bottomRow);
  tutorial._getRewardGoldStep = Hint(canvas, "GetGoldHint", underTopBar, topRow);
  tutorial._getRewardGoldStep_2 = Hint(canvas, "GetGoldHint2", underTopBar, topRow);
  tutorial._buyCellViewPanel = Hint(canvas, "BuyCellHint", overButtons, bottomRow);
  return &tutorial;
}

}  // namespace Content::Scenes

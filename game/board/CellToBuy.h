#pragma once
// One extra cell of the board that the player can buy: the board cell itself,
// its price label, its buy button and the image that marks it as closed.
// While on offer its button takes a click exactly when the balance covers the price.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CurrencyHandler;

namespace Vantor::Merge {

class Cell;

class CellToBuy : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<Vantor::Merge::Cell> _cell;
  Engine::Ref<Engine::UI::Button> _buyCellButton;
  Engine::Ref<Engine::UI::Text> _text;
  Engine::Ref<Engine::UI::Image> _closedCellImage;

  Engine::Event<> CellBought;

  Vantor::Merge::Cell* Cell() const { return _cell.Get(); }
  // The offer face: price, buy button and closed image.
  void EnableView();
  // The bought face: nothing shown.
  void DisableView();
  // The later face: only the closed image.
  void EnableClosedCellView();
  void OnDisable() override;

 private:
  void OnBuyCellButtonClick();
  void OnCurrencyAmountChanged(int, bool) { ShowPurchaseState(); }
  void ShowPurchaseState();
  // An offer listens to its button and to the balance; the other faces to neither.
  void ListenWhileOffered(bool listen);

  Engine::Ref<CurrencyHandler> _currency;
};

}  // namespace Vantor::Merge

/*
 * Derives both looks afresh on each update, so no event subscription is needed.
 */
#include "game/board/PriceLook.h"

#include "game/progress/CurrencyHandler.h"

namespace Vantor::Merge {

// A missing currency handler or price source counts as not affordable, which gives the label the
// warning colour.
bool PriceLook::IsAffordable() const { return _currency && _price && _currency->IsAbleToDecreaseCurrencyAmount(_price()); }

void PriceLook::Update() {
  if (_label) _label->SetColor(IsAffordable() ? _affordableColor : _unaffordableColor);
  if (_picture && _button) _picture->SetAlpha(_button->IsInteractable() ? 1.0f : _lockedPictureAlpha);
}

}  // namespace Vantor::Merge

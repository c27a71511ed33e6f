#include "game/board/BalanceChangeLabels.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/MaxView.h"
#include "game/progress/CurrencyHandler.h"

namespace Vantor::Merge {

std::string BalanceChangeLabels::TextFor(int change) {
  if (change == 0) return "";
  return (change > 0 ? "+" : "-") + std::to_string(change > 0 ? change : -static_cast<long long>(change));
}

void BalanceChangeLabels::OnEnable() {
  if (!_currency) return;
  // The handler reads the stored balance after this and announces it at its start: that first word is no change.
  _shownBalance.reset();
  _currency->CurrencyAmountChanged.Add(this, &BalanceChangeLabels::OnCurrencyAmountChanged);
}

void BalanceChangeLabels::OnDisable() {
  if (_currency) _currency->CurrencyAmountChanged.Remove(this, &BalanceChangeLabels::OnCurrencyAmountChanged);
}

void BalanceChangeLabels::OnCurrencyAmountChanged(int balance, bool /*grew*/) {
  const std::optional<int> before = _shownBalance;
  _shownBalance = balance;
  if (!before) return;
  const long long change = static_cast<long long>(balance) - *before;
  if (change != 0) ShowChange(static_cast<int>(change));
}

void BalanceChangeLabels::ShowChange(int change) {
  // Made inactive, so that the label's rise starts only once it is dressed.
  Engine::GameObject* label = Engine::Runtime::Current().CreateObject("BalanceChange", &transform());
  label->SetActive(false);
  label->SetLayer(gameObject().Layer());
  Engine::UI::RectTransform& place = Engine::UI::RectTransform::Of(*label);
  place.SetSizeDelta(_size);
  place.SetAnchoredPosition(_origin);
  auto* text = label->AddComponent<Engine::UI::Text>();
  text->SetText(TextFor(change));
  text->SetFontSize(_fontSize);
  text->SetColor(change > 0 ? _gainColor : _lossColor);
  text->SetRaycastTarget(false);
  text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
  label->AddComponent<Engine::UI::CanvasGroup>()->SetBlocksRaycasts(false);
  auto* rise = label->AddComponent<MaxView>();
  rise->_fadeTime = _fadeTime;
  // The rise is in world units, which are screen pixels on a screen canvas.
  const Engine::UI::Canvas* canvas = Engine::UI::RectTransform::Of(gameObject()).RootCanvas();
  rise->_ascendHeight = _rise * (canvas != nullptr ? canvas->ScaleFactor() : 1.0f);
  label->SetActive(true);
}

}  // namespace Vantor::Merge

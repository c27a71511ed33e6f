/*
 * Listens to the balance while enabled and writes each announced number into the label, at once or
 * midway through a scale pulse. The plus image has its own looping pulse, started and stopped by a
 * separate pair of calls; the stored sequence tells whether it is running.
 */
#include "game/progress/CurrencyView.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/progress/CurrencyHandler.h"

void CurrencyView::OnEnable() {
  _subscribedHandler = CurrencyHandler::Instance();
  if (_subscribedHandler) _subscribedHandler->CurrencyAmountChanged.Add(this, &CurrencyView::OnCurrencyAmountChanged);
}

void CurrencyView::OnDisable() {
  if (_subscribedHandler)
    _subscribedHandler->CurrencyAmountChanged.Remove(this, &CurrencyView::OnCurrencyAmountChanged);
  _subscribedHandler.Reset();
}

void CurrencyView::OnCurrencyAmountChanged(int amount, bool needAnimation) {
  const std::string text = std::to_string(amount);
  if (!needAnimation) {
    _currencyText->SetText(text);
    return;
  }
  // The old number stays up through the wait and the swell; each change runs its own pulse.
  Engine::Transform& label = _currencyText->transform();
  // The callback fires about half a second later (0.3 wait, 0.2 swell), so it holds its own
  // reference and tests it then.
  Engine::Ref<Engine::UI::Text> currencyText = _currencyText;
  Engine::Sequence::Create()
      .AppendInterval(0.3f)
      .Append(Engine::Tweens::Scale(label, 1.2f, 0.2f))
      .AppendCallback([currencyText, text] {
        if (currencyText) currencyText->SetText(text);
      })
      .Append(Engine::Tweens::Scale(label, 1.0f, 0.2f));
}

void CurrencyView::ShowAnimationNotHaveGold() {
  if (animSequence) return;
  animSequence = Engine::Sequence::Create();
  animSequence.Append(Engine::Tweens::Scale(plusImage->transform(), 1.3f, 0.2f));
  animSequence.SetLoops(-1, Engine::LoopType::Yoyo);
}

void CurrencyView::StopAnimationNotHaveGold() {
  if (animSequence) animSequence.Kill(false);
  animSequence.Reset();
  // A zero-length tween returns the image to scale 1 from wherever the pulse left it.
  if (plusImage) Engine::Tweens::Scale(plusImage->transform(), 1.0f, 0.0f);
}

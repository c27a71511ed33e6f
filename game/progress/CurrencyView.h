#pragma once
// Shows the balance, with a short pulse when it grows, and pulses the plus
// image while the player is short of money.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

class CurrencyView : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> _currencyText;
  Engine::Ref<Engine::GameObject> plusImage;
  Engine::Sequence animSequence;

  void OnEnable() override;
  void OnDisable() override;
  void OnCurrencyAmountChanged(int amount, bool needAnimation);
  void ShowAnimationNotHaveGold();
  void StopAnimationNotHaveGold();
};

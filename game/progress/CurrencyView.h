#pragma once
// Shows the balance, with a short pulse when it grows, and pulses the plus
// image while the player is short of money.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

class CurrencyHandler;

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

 private:
  // The handler subscribed to; asking for the instance while the scene unloads
  // would make a new handler just to unsubscribe from it.
  Engine::Ref<CurrencyHandler> _subscribedHandler;
};

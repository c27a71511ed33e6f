#pragma once
// How a price reads at a glance: in a warning colour while the balance does
// not cover it; and, on a purchase button, the picture of what it buys fades
// while the button is locked.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class CurrencyHandler;

namespace Vantor::Merge {

class PriceLook : public Engine::Component {
 public:
  Engine::Ref<CurrencyHandler> _currency;
  std::function<int()> _price;
  Engine::Ref<Engine::UI::Text> _label;
  Engine::Color _affordableColor = Engine::Color::White();
  Engine::Color _unaffordableColor = Engine::Color::FromHex("#FF7B6B");
  // Both may be empty: a price with no button of its own.
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<Engine::UI::CanvasGroup> _picture;
  float _lockedPictureAlpha = 0.4f;

  void Start() override { Update(); }
  void Update() override;
  bool IsAffordable() const;
};

}  // namespace Vantor::Merge

#pragma once
// Every change of the balance floats up from the coin counter as a short
// label: "+50" in green for a refund or a reward, "-100" in red for a
// purchase. Each label rises, fades and removes itself.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class CurrencyHandler;

namespace Vantor::Merge {

class BalanceChangeLabels : public Engine::Component {
 public:
  Engine::Ref<CurrencyHandler> _currency;
  // Where a label starts, in canvas units from the centre of this object's element.
  Engine::Vector2 _origin{0, -95};
  Engine::Vector2 _size{300, 80};
  int _fontSize = 56;
  // How far a label rises, in canvas units, while it fades over its time.
  float _rise = 110;
  float _fadeTime = 1.1f;
  Engine::Color _gainColor = Engine::Color::FromHex("#5BE37D");
  Engine::Color _lossColor = Engine::Color::FromHex("#FF6B5B");

  void OnEnable() override;
  void OnDisable() override;

  // "+50" or "-100"; nothing for no change.
  static std::string TextFor(int change);

 private:
  void OnCurrencyAmountChanged(int balance, bool grew);
  void ShowChange(int change);

  // The balance last announced; none until the handler's first announcement.
  std::optional<int> _shownBalance;
};

}  // namespace Vantor::Merge

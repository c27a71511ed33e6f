#pragma once
// The level badge above a stack on the board; hidden once the battle takes the stack.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/shell/ViewPanel.h"

namespace Vantor::Merge {

class MergeObject;
class MaxView;

class AmountView : public Engine::Component {
 public:
  Engine::Ref<MergeObject> _mergeObject;
  Engine::Ref<MaxView> _maxView;
  Engine::Ref<ViewPanel> _panel;
  Engine::Ref<Engine::UI::Text> _text;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSwitchedToBattleState();
};

}  // namespace Vantor::Merge

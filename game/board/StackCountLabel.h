#pragma once
// The number of units a stack stands for, shown by its badge on the board
// and kept up to date as the stack grows.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Vantor::Merge {

class MergeObject;

class StackCountLabel : public Engine::Component {
 public:
  Engine::Ref<MergeObject> _mergeObject;
  Engine::Ref<Engine::UI::Text> _text;

  void OnEnable() override;
  void OnDisable() override;

  // "x4" for a stack of four units.
  static std::string TextFor(int amount);

 private:
  void OnAmountUpdated(int amount, bool isFull);
};

}  // namespace Vantor::Merge

/*
 * Shows a count from two sources: the stack's current amount on enabling, then each amount the
 * stack announces.
 */
#include "game/board/StackCountLabel.h"

#include <string>

#include "game/board/MergeObject.h"

namespace Vantor::Merge {

std::string StackCountLabel::TextFor(int amount) { return "x" + std::to_string(amount); }

void StackCountLabel::OnEnable() {
  if (!_mergeObject) return;
  _mergeObject->AmountUpdated.Add(this, &StackCountLabel::OnAmountUpdated);
  // Read directly, because the event tells only of changes made while subscribed, and an amount of
  // 1 raises none.
  _text->SetText(TextFor(_mergeObject->Amount()));
}

void StackCountLabel::OnDisable() {
  if (_mergeObject) _mergeObject->AmountUpdated.Remove(this, &StackCountLabel::OnAmountUpdated);
}

void StackCountLabel::OnAmountUpdated(int amount, bool /*isFull*/) { _text->SetText(TextFor(amount)); }

}  // namespace Vantor::Merge

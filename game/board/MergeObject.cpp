/*
 * Holds one stack's count, drag state and placement. Dragging and placing both set the position
 * outright and pass the drag flag to the animator, while a change of the count is announced
 * through AmountUpdated.
 */
#include "game/board/MergeObject.h"

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "game/battle/Warrior.h"

namespace Vantor::Merge {

void MergeObject::Awake() {
  // Animations never move the stack itself.
  if (_animator) _animator->SetApplyRootMotion(false);
}

MergeObject* MergeObject::NextLevelObject() const {
  return _nextLevelObject.IsSet() ? _nextLevelObject.Dormant() : nullptr;
}

int MergeObject::Level() const { return _warrior->CurrentLevel(); }

void MergeObject::SetPickedUp(bool pickedUp) {
  _isPickedUp = pickedUp;
  if (_animator) _animator->SetBool(PickedUpAnimation, pickedUp);
}

// Only x and z follow the pointer; the height is fixed at 0.5 + 1.0 = 1.5 by default. The flag is
// set on the first move after a placement, so later moves don't tell the animator again.
void MergeObject::MoveTowardsPointer(Engine::Vector3 pointerPosition) {
  if (!_isPickedUp) SetPickedUp(true);
  transform().SetPosition({pointerPosition.x, _placeHeight + _ascendHeight, pointerPosition.z});
}

void MergeObject::PlaceOnCentralPoint(Engine::Vector3 centralPoint) {
  SetPickedUp(false);
  transform().SetPosition({centralPoint.x, _placeHeight, centralPoint.z});
}

void MergeObject::SetAmount(int amount) {
  if (amount <= 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("{0} can't be less, than 1! Now it equals {1}!", "amount", amount));
  _amount = amount;
  // A count of 1 is stored without an event, so listeners hear only of 2 and up; with the default
  // maximum, SetAmount(5) raises (5, true).
  if (amount == 1) return;
  AmountUpdated.Invoke(amount, amount >= _maxAmount);
}

void MergeObject::PoseModel(Engine::Vector3 localPosition, Engine::Vector3 eulerDegrees) {
  if (!_animator) return;
  Engine::Transform& model = _animator->transform();
  model.SetLocalPosition(localPosition);
  model.SetRotation(Engine::Quaternion::Euler(eulerDegrees));
}

void MergeObject::RotateModelInMergeScene() { PoseModel(positionInMergeScene, rotationInMergeScene); }

void MergeObject::RotateModelInFightScene() { PoseModel(positionInFightScene, rotationInFightScene); }

}  // namespace Vantor::Merge

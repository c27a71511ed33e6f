/*
 * Keeps one reference to a stack and applies the merge rule when a second stack arrives.
 * SetMergeObject asks IsAbleToMerge and then either runs MergeWith, which replaces both stacks
 * with a new object of the next level, or overwrites the reference. GetMergeObject empties the
 * cell but leaves the stack itself alive for the caller to place elsewhere.
 */
#include "game/board/Cell.h"

#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "game/battle/Warrior.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

Engine::Vector3 Cell::CentralPoint() const { return _cellPoint->transform().Position(); }

MergeObject* Cell::GetMergeObject() {
  Vantor::Merge::MergeObject* taken = _mergeObject.Get();
  _mergeObject.Reset();
  return taken;
}

// Without a merge the old reference is overwritten and its object is not destroyed, so check
// IsEmpty or IsAbleToMerge before dropping onto a taken cell. Null empties the cell.
void Cell::SetMergeObject(Vantor::Merge::MergeObject* mergeObject) {
  if (!IsEmpty() && mergeObject != nullptr && IsAbleToMerge(*mergeObject)) {
    MergeWith(*mergeObject);
    return;
  }
  _mergeObject = mergeObject;
}

// Reads the stack without a null test, so IsEmpty must be false here.
bool Cell::IsAbleToIncreaseUnitsAmount() const { return _mergeObject->Amount() < _mergeObject->MaxAmount(); }

void Cell::IncreaseMergeObjectUnitsAmount() {
  if (!IsAbleToIncreaseUnitsAmount())
    throw Engine::ArgumentOutOfRangeException("Can't increase amount, because of maximum! Call IsAbleToIncreaseUnitsAmount first!");
  _mergeObject->SetAmount(_mergeObject->Amount() * _amountIncreaceStep);
}

void Cell::EnableHighlight(HighlightCellType type) { _highlightHandler->EnableHighlight(type); }

void Cell::DisableHighlight(HighlightCellType type) { _highlightHandler->DisableHighlight(type); }

// The typeid calls compare the runtime classes of the two warriors. A stack with no next template
// set is at its top level and does not merge. The cell's own stack also passes this test against
// itself, so a search for pairs has to skip it.
bool Cell::IsAbleToMerge(const Vantor::Merge::MergeObject& objectToMerge) const {
  const Vantor::Merge::MergeObject* own = _mergeObject.Get();
  if (own == nullptr) return false;
  const Fight::Warrior* ownWarrior = own->Warrior();
  const Fight::Warrior* otherWarrior = objectToMerge.Warrior();
  if (ownWarrior == nullptr || otherWarrior == nullptr || typeid(*ownWarrior) != typeid(*otherWarrior)) return false;
  if (!own->NextLevelTemplate().IsSet()) return false;
  return own->Level() == objectToMerge.Level();
}

void Cell::MergeWith(Vantor::Merge::MergeObject& objectToMerge) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  const Engine::Vector3 point = CentralPoint();
  if (!_mergeParticle.empty()) runtime.Templates().InstantiateAt(_mergeParticle, point);
  Vantor::Merge::MergeObject* own = _mergeObject.Get();
  const std::string nextLevel = own->NextLevelTemplate().name;
  Engine::GameObject* created = runtime.Templates().InstantiateAt(nextLevel, point);
  // Thrown before either old stack is destroyed, so a failed creation loses no units.
  if (created == nullptr) throw Engine::NullReferenceException();
  auto* merged = created->GetComponent<Vantor::Merge::MergeObject>();
  // Read while the old stack still exists. The amount comes from its next level object, not from
  // adding the two stacks.
  const int amount = own->NextLevelObject()->Amount();
  runtime.Destroy(&objectToMerge.gameObject());
  runtime.Destroy(&own->gameObject());
  _mergeObject = merged;
  // The new stack grows in from nothing.
  Engine::Transform& grown = merged->transform();
  // The template's own scale is the target of the growth, so it is read before being set to zero.
  const Engine::Vector3 scale = grown.LocalScale();
  grown.SetLocalScale(Engine::Vector3::Zero());
  Engine::Tweens::Scale(grown, scale, _scaleTime);
  merged->SetAmount(amount);
}

}  // namespace Vantor::Merge

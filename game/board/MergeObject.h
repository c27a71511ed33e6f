#pragma once
// One warrior stack on the board: a warrior of one kind and level standing
// for a number of units. It follows the pointer while dragged, stands on a
// cell, and poses its model for the scene it is in.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Templates.h"
#include "engine/math/Vector.h"
#include "game/progress/WarriorType.h"

namespace Vantor::Fight {
class Warrior;
}

namespace Vantor::Merge {

class MergeObject : public Engine::Component {
 public:
  static constexpr const char* PickedUpAnimation = "PickedUp";

  // Template data.
  Engine::TemplateRef<MergeObject> _nextLevelObject;
  Engine::Ref<Fight::Warrior> _warrior;
  ::WarriorType _warriorType = ::WarriorType::Swordman;
  Engine::Ref<Engine::Animator> _animator;
  int _amount = 1;
  int _maxAmount = 5;
  float _placeHeight = 0.5f;
  float _ascendHeight = 1.0f;
  Engine::Vector3 positionInMergeScene;
  Engine::Vector3 rotationInMergeScene;
  Engine::Vector3 positionInFightScene;
  Engine::Vector3 rotationInFightScene;

  // (amount, whether the stack is full)
  Engine::Event<int, bool> AmountUpdated;
  Engine::Event<> SwitchedToBattleState;

  void Awake() override;

  Fight::Warrior* Warrior() const { return _warrior.Get(); }
  // The next level's template (its dormant instance), or nullptr on the highest level.
  MergeObject* NextLevelObject() const;
  const Engine::TemplateRef<MergeObject>& NextLevelTemplate() const { return _nextLevelObject; }
  int Amount() const { return _amount; }
  int MaxAmount() const { return _maxAmount; }
  ::WarriorType WarriorType() const { return _warriorType; }
  int Level() const;
  bool IsPickedUp() const { return _isPickedUp; }

  void MoveTowardsPointer(Engine::Vector3 pointerPosition);
  void PlaceOnCentralPoint(Engine::Vector3 centralPoint);
  void SetAmount(int amount);
  void RotateModelInMergeScene();
  void RotateModelInFightScene();
  void SwitchToBattleState() { SwitchedToBattleState.Invoke(); }

 private:
  void SetPickedUp(bool pickedUp);
  void PoseModel(Engine::Vector3 localPosition, Engine::Vector3 eulerDegrees);

  bool _isPickedUp = false;
};

}  // namespace Vantor::Merge

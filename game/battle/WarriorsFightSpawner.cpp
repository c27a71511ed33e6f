/*
 * Connects the pick buttons, the pointer and the warriors' deaths. A button's event selects a
 * reserve, and a press on the ground starts SpawnUnits, which tries one deployment per round. Each
 * success takes an entry from the selected reserve, updates the button and subscribes to the new
 * warrior's death. OnWarriorDied lowers the count of living warriors and reports defeat when none
 * stand and no reserve is left. Awake must have found the raycast component before Update runs.
 */
#include "game/battle/WarriorsFightSpawner.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace Vantor::Fight {

void WarriorsFightSpawner::Init(Reserve archers, Reserve swordmans, Reserve giants, Reserve elephants,
                                std::vector<Engine::Ref<WarriorPickView>> warriorPickViews) {
  // The lists are replaced inside the same members, so a _currentWarriors pointer from an earlier
  // pick still points at its kind's reserve.
  _archers = std::move(archers);
  _swordmans = std::move(swordmans);
  _giants = std::move(giants);
  _elephants = std::move(elephants);
  _warriorPickViews = std::move(warriorPickViews);
  // The battle may hand over its reserves after the spawner was switched on.
  if (IsActiveAndEnabled()) SubscribeToViews();
}

void WarriorsFightSpawner::Awake() { _raycastChecker = GetComponent<RaycastCheckUnderMouse>(); }

void WarriorsFightSpawner::OnEnable() { SubscribeToViews(); }

void WarriorsFightSpawner::OnDisable() { UnsubscribeFromViews(); }

void WarriorsFightSpawner::SubscribeToViews() {
  // Removing first keeps a repeated call from subscribing twice. _subscribedViews remembers the
  // views actually listened to, because Init may already have replaced _warriorPickViews.
  UnsubscribeFromViews();
  for (const auto& view : _warriorPickViews)
    if (view) view->WarriorTypeChanged.Add(this, &WarriorsFightSpawner::OnWarriorTypeChanged);
  _subscribedViews = _warriorPickViews;
}

void WarriorsFightSpawner::UnsubscribeFromViews() {
  for (const auto& view : _subscribedViews)
    if (view) view->WarriorTypeChanged.Remove(this, &WarriorsFightSpawner::OnWarriorTypeChanged);
  _subscribedViews.clear();
}

void WarriorsFightSpawner::Update() {
  Engine::Vector3 position;
  // Only the frame of the press is tested, so a press that begins off the ground and is then
  // dragged onto it deploys nothing.
  if (Engine::Input::GetMouseButtonDown(0) && _raycastChecker->TryGetWarriorPosition(position))
    _spawnCoroutine = StartRoutine(SpawnUnits());
  if (_spawnCoroutine && Engine::Input::GetMouseButtonUp(0)) StopRoutine(*_spawnCoroutine);
}

Engine::Routine WarriorsFightSpawner::SpawnUnits() {
  const Engine::Wait spawnWait(_spawnDelay);
  // Held over the interface, off the ground or with the reserve used up, the
  // routine goes on deploying nothing: only the release ends it.
  while (!Engine::Input::GetMouseButtonUp(0)) {
    // Read anew each round, so dragging spreads the warriors along the pointer's path.
    Engine::Vector3 position;
    if (_raycastChecker->TryGetWarriorPosition(position)) TrySpawnNewWarrior(position);
    // The wait follows the attempt: with a delay of 0.2 the tries come at about 0, 0.2 and 0.4
    // seconds after the press.
    co_await spawnWait;
  }
}

bool WarriorsFightSpawner::TrySpawnNewWarrior(Engine::Vector3 spawnPosition) {
  // Null before the first pick, empty once the chosen kind is used up.
  if (_currentWarriors == nullptr || _currentWarriors->empty()) return false;
  // The copy is built afresh from the template the reserve's warrior was made from, turned as that warrior stands.
  const Engine::GameObject& templateObject = _currentWarriors->front()->gameObject();
  const Engine::Ref<Warrior> warrior = Engine::TemplateRef<Warrior>{templateObject.TemplateName()}.Instantiate(
      spawnPosition, templateObject.transform().Rotation());
  warrior->Init(*_gameStateHandler);
  warrior->WarriorDied.Add(this, &WarriorsFightSpawner::OnWarriorDied);
  _spawnedWarriorsCount += 1;
  _deployedCount += 1;
  Engine::Runtime::Current().Templates().InstantiateAt(_spawnUnitParticle.name, spawnPosition);
  if (!_currentWarriorPickView)
    throw Engine::NullReferenceException("_currentWarriorPickView is null! Check OnWarriorTypeChanged method!");
  // Each entry stands for one unit, so five entries become four. The erase must come before
  // CurrentReserveSize, or the button would show one too many.
  _currentWarriors->erase(_currentWarriors->begin());
  _currentWarriorPickView->UpdateWarriorsCount(CurrentReserveSize());
  WarriorSpawned.Invoke();
  return true;
}

void WarriorsFightSpawner::OnWarriorTypeChanged(WarriorType warriorType, WarriorPickView* warriorPickView) {
  // The old button must be released before _currentWarriors changes, because the size passed is
  // that of its own reserve. With 3 archers left and giants picked next, the archer button gets 3.
  if (_currentWarriorPickView) _currentWarriorPickView->TryEnableView(CurrentReserveSize());
  _currentWarriorPickView = warriorPickView;
  _currentWarriors = &ChosenReserve(warriorType);
}

void WarriorsFightSpawner::OnWarriorDied(Warrior* warrior) {
  _spawnedWarriorsCount -= 1;
  warrior->WarriorDied.Remove(this, &WarriorsFightSpawner::OnWarriorDied);
  // Of two living warriors, the first death leaves 1 and returns here; the second leaves 0 and
  // raises the event only if the reserves are empty too.
  if (_spawnedWarriorsCount > 0 || HasReserveLeft()) return;
  PlayerWarriorsDied.Invoke();
}

int WarriorsFightSpawner::CurrentReserveSize() const {
  // A button of a kind the spawner does not know has no reserve behind it.
  return _currentWarriors != nullptr ? static_cast<int>(_currentWarriors->size()) : 0;
}

bool WarriorsFightSpawner::HasReserveLeft() const {
  // All four lists count, not just the chosen one, since the player can still pick another kind.
  return !_archers.empty() || !_swordmans.empty() || !_giants.empty() || !_elephants.empty();
}

std::optional<WarriorType> WarriorsFightSpawner::CurrentKind() const {
  if (!_currentWarriorPickView) return std::nullopt;
  return _currentWarriorPickView->_warriorType;
}

const WarriorsFightSpawner::Reserve& WarriorsFightSpawner::ReserveOf(WarriorType warriorType) const {
  switch (warriorType) {
    case WarriorType::Swordman: return _swordmans;
    case WarriorType::Archer: return _archers;
    case WarriorType::Giant: return _giants;
    case WarriorType::Elephant: return _elephants;
  }
  throw Engine::ArgumentOutOfRangeException(fmt::format("Unknown warrior type {0}!", warriorType));
}

WarriorsFightSpawner::Reserve& WarriorsFightSpawner::ChosenReserve(WarriorType warriorType) {
  // The chosen reserve is the kind's own list, so the const lookup serves both.
  return const_cast<Reserve&>(std::as_const(*this).ReserveOf(warriorType));
}

}  // namespace Vantor::Fight

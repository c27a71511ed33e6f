#pragma once
// Deploys the player's warriors: holds the reserve of each kind, and while
// the pointer is held on the ground after a kind was picked, sends one warrior
// of that kind into the battle under the pointer every `_spawnDelay` seconds.
// It counts the deployed warriors still alive and tells when the player has
// nothing left to fight with.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/math/Vector.h"
#include "game/battle/RaycastCheckUnderMouse.h"
#include "game/battle/Warrior.h"
#include "game/battle/WarriorPickView.h"
#include "game/progress/WarriorType.h"

namespace Vantor::Fight {

class WarriorsFightSpawner : public Engine::Component {
 public:
  using Reserve = std::vector<Engine::Ref<Warrior>>;

  // Scene data.
  Engine::TemplateRef<Engine::ParticleEffect> _spawnUnitParticle;
  Engine::Ref<GameStateHandler> _gameStateHandler;
  float _spawnDelay = 0.2f;

  Engine::Event<> WarriorSpawned;
  Engine::Event<> PlayerWarriorsDied;

  // Each reserve holds a warrior of the battle once per unit it stands for.
  void Init(Reserve archers, Reserve swordmans, Reserve giants, Reserve elephants,
            std::vector<Engine::Ref<WarriorPickView>> warriorPickViews);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnWarriorTypeChanged(WarriorType warriorType, WarriorPickView* warriorPickView);
  void OnWarriorDied(Warrior* warrior);

  // Deployed warriors not dead yet.
  int SpawnedWarriorsCount() const { return _spawnedWarriorsCount; }
  // Warriors deployed in this battle, dead or alive.
  int DeployedCount() const { return _deployedCount; }
  // Raises the error of an unknown kind for a value outside the four.
  const Reserve& ReserveOf(WarriorType warriorType) const;
  // The kind of the button picked last; none before the first pick.
  std::optional<WarriorType> CurrentKind() const;

 private:
  bool TrySpawnNewWarrior(Engine::Vector3 spawnPosition);
  Engine::Routine SpawnUnits();
  Reserve& ChosenReserve(WarriorType warriorType);
  int CurrentReserveSize() const;
  bool HasReserveLeft() const;
  // The views this spawner listens to, whichever of enabling and Init comes first.
  void SubscribeToViews();
  void UnsubscribeFromViews();

  Engine::Ref<RaycastCheckUnderMouse> _raycastChecker;
  std::vector<Engine::Ref<WarriorPickView>> _warriorPickViews;
  std::vector<Engine::Ref<WarriorPickView>> _subscribedViews;
  Reserve _archers;
  Reserve _swordmans;
  Reserve _giants;
  Reserve _elephants;
  // One of the four reserves itself, so a deployment shrinks the kind's own list.
  Reserve* _currentWarriors = nullptr;
  Engine::Ref<WarriorPickView> _currentWarriorPickView;
  int _spawnedWarriorsCount = 0;
  int _deployedCount = 0;
  std::optional<Engine::RoutineHandle> _spawnCoroutine;
};

}  // namespace Vantor::Fight

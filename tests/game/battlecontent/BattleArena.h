#pragma once
// An arena of the game's own warrior templates: the player's side in a block
// on the left facing right, the castle's defenders in a block on the right
// facing left, the four kinds taking turns in each block. Switched on as
// entering the battle switches them on, they find each other, walk up, strike
// and die on their own. Shared by the battle tests and the battle benchmark.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/templates/WarriorTemplates.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/Warrior.h"
#include "game/board/MergeObject.h"
#include "tests/support/StateHasher.h"

namespace Testing {

// Entering the battle as the battle does it: the deployment sends the
// player's warriors in through `Init`; the castle's defenders stand ready with
// their tree and agent on and never enter.
struct BattleSwitch {
  static void On(Vantor::Fight::Warrior& warrior, Vantor::Fight::GameStateHandler& outcome) {
    if (warrior.SelfTargetType() == Vantor::Fight::TypeDetectableTarget::Player) {
      warrior.Init(outcome);
      return;
    }
    warrior._behaviorTree->SetEnabled(true);
    warrior._navMeshAgent->SetEnabled(true);
  }
};

class BattleArena {
 public:
  static constexpr auto& Kinds = AllWarriorTypes;
  // Between two neighbours of a block, and from each front line to the middle.
  static constexpr float Spacing = 2.5f;
  static constexpr float FrontLine = 8.0f;

  // `combatants` split evenly between the sides; the templates must be registered.
  BattleArena(Engine::Runtime& runtime, int combatants)
      : _runtime(runtime),
        _outcome(runtime.CreateObject("GameStateHandler")->AddComponent<Vantor::Fight::GameStateHandler>()) {
    const int perSide = combatants / 2;
    const int rows = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(perSide))));
    const int columns = (perSide + rows - 1) / std::max(rows, 1);
    const float width = Spacing * static_cast<float>(rows);
    const float depth = FrontLine + Spacing * static_cast<float>(columns);
    auto* ground = runtime.CreateObject("Ground")->AddComponent<Engine::NavMeshSurface>();
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetSize({std::max(40.0f, 2 * depth + 2 * Spacing), 1, std::max(40.0f, width + 2 * Spacing)});
    for (int slot = 0; slot < perSide; ++slot) {
      const WarriorType kind = Kinds[static_cast<size_t>(slot) % Kinds.size()];
      const float x = FrontLine + Spacing * static_cast<float>(slot / rows);
      const float z = Spacing * (static_cast<float>(slot % rows) - 0.5f * static_cast<float>(rows - 1));
      players.push_back(Place(Content::Templates::WarriorTemplateName(kind, 1), {-x, 0, z}, 90));
      defenders.push_back(Place(Content::Templates::DefenderTemplateName(kind, 1), {x, 0, z}, -90));
    }
  }

  // After the first frame, as the battle does once its scene has started.
  void SwitchOn() {
    for (auto& warrior : players) BattleSwitch::On(*warrior, *_outcome);
    for (auto& warrior : defenders) BattleSwitch::On(*warrior, *_outcome);
  }

  static int Alive(const std::vector<Engine::Ref<Vantor::Fight::Warrior>>& side) {
    int alive = 0;
    for (const auto& warrior : side) alive += warrior && warrior->IsAlive() ? 1 : 0;
    return alive;
  }
  bool IsOver() const { return Alive(players) == 0 || Alive(defenders) == 0; }

  // Every warrior's place, turn and health, and who is still there, bit for
  // bit: any change to what the battle does changes it.
  std::uint64_t StateHash() const {
    StateHasher hash;
    for (const auto* side : {&players, &defenders}) {
      for (const auto& warrior : *side) {
        hash.Mix(static_cast<bool>(warrior));
        if (!warrior) continue;
        hash.Mix(warrior->transform().Position()).Mix(warrior->transform().Rotation()).Mix(warrior->CurrentHealth());
      }
    }
    return hash.Value();
  }

  // A copy of the template standing at `position` and facing `yaw`, posed as
  // the battle scene poses the board's warriors.
  static Vantor::Fight::Warrior* Place(Engine::Runtime& runtime, const std::string& name, Engine::Vector3 position,
                                       float yaw) {
    Engine::GameObject* object = runtime.Templates().Instantiate(name, position, Engine::Quaternion::Euler({0, yaw, 0}));
    if (auto* stack = object->GetComponent<Vantor::Merge::MergeObject>()) stack->RotateModelInFightScene();
    return object->GetComponent<Vantor::Fight::Warrior>();
  }

  std::vector<Engine::Ref<Vantor::Fight::Warrior>> players;
  std::vector<Engine::Ref<Vantor::Fight::Warrior>> defenders;

 private:
  Vantor::Fight::Warrior* Place(const std::string& name, Engine::Vector3 position, float yaw) {
    return Place(_runtime, name, position, yaw);
  }

  Engine::Runtime& _runtime;
  Vantor::Fight::GameStateHandler* _outcome;
};

}  // namespace Testing

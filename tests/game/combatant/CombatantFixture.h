#pragma once
// Small arenas of melee warriors, each with its side tag, kinematic body and
// collider, a weapon trigger one metre ahead, an animator, a tree and an agent.
// Warriors stand 10 m apart along x, out of each other's reach, so hits come
// only where a test delivers them through a weapon's contact hooks or moves a
// warrior into reach.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/Warrior.h"
#include "tests/game/GameFixture.h"

namespace Testing {

class CombatantFixture : public GameFixture {
 protected:
  using Side = Vantor::Fight::TypeDetectableTarget;

  struct Blow {
    double time;
    int damage;
  };

  Vantor::Fight::SwordMan* MakeWarrior(const std::string& name, Side side, int health, int attackPower = 10) {
    Engine::GameObject* object = Make(name);
    object->transform().SetPosition({10.0f * static_cast<float>(colliders.size()), 0, 0});
    object->SetActive(false);
    Vantor::Fight::AtackableTarget* tag = nullptr;
    if (side == Side::Player)
      tag = object->AddComponent<Vantor::Fight::PlayerTag>();
    else
      tag = object->AddComponent<Vantor::Fight::EnemyTag>();
    tag->_targetType = side;
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    colliders[name] = object->AddComponent<Engine::SphereCollider>();
    auto* animator = Make("Model", &object->transform())->AddComponent<Engine::Animator>();
    animator->SetController(Controller());
    auto* tree = object->AddComponent<Engine::Behaviour::BehaviorTree>();
    tree->SetEnabled(false);
    auto* agent = object->AddComponent<Engine::NavMeshAgent>();
    agent->SetEnabled(false);
    auto* warrior = object->AddComponent<Vantor::Fight::SwordMan>();
    warrior->_warriorData = std::make_shared<const WarriorData>(health, attackPower);
    warrior->_behaviorTree = tree;
    warrior->_navMeshAgent = agent;
    Engine::GameObject* weapon = Make("Weapon", &object->transform());
    weapon->transform().SetLocalPosition({0, 0, 1});
    auto* blade = weapon->AddComponent<Engine::SphereCollider>();
    blade->SetRadius(0.3f);
    blade->SetIsTrigger(true);
    warrior->_weapon = weapon->AddComponent<Vantor::Fight::DamageCollisionHandler>();
    warrior->WarriorDamaged.Add([this, name](int damage) { blows[name].push_back({Engine::Time::CurrentTime(), damage}); });
    warrior->WarriorDied.Add([this, name](Vantor::Fight::Warrior*) { deaths.push_back({Engine::Time::CurrentTime(), name}); });
    object->SetActive(true);
    Step();  // first start hands the weapon its owner's values
    return warrior;
  }

  Engine::Collider& ColliderOf(const std::string& name) { return *colliders.at(name); }
  static Vantor::Fight::DamageCollisionHandler& WeaponOf(Vantor::Fight::MeleeWarrior& warrior) { return *warrior._weapon; }

  static std::shared_ptr<const Engine::AnimatorController> Controller() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("Dead");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    for (const char* state : {"Idle", "Attack", "Victory"}) layer.states.push_back({.name = state, .length = 1, .loop = true});
    return controller;
  }

  struct Death {
    double time;
    std::string name;
  };

  std::map<std::string, Engine::Collider*> colliders;
  std::map<std::string, std::vector<Blow>> blows;
  std::vector<Death> deaths;
};

}  // namespace Testing

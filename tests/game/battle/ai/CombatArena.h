#pragma once
// A small battlefield for the combat AI: warriors standing where a test puts
// them, each a sphere collider with its side marker, an animator and a
// warrior; the one whose tree is under test also has a navigation agent on a
// flat ground around the origin.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/TreeDescription.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/Warrior.h"
#include "game/battle/ai/CombatTasks.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

// Notes the frame of every start of the attack animation (its event at the very beginning).
class StrikeJournal : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  static constexpr const char* Strike = "Strike";
  std::vector<std::uint64_t> frames;
  bool OnAnimationEvent(std::string_view name) override {
    if (name != Strike) return false;
    frames.push_back(Engine::Time::FrameCount());
    return true;
  }
};

class CombatArena : public EngineFixture {
 public:
  static constexpr float BodyRadius = 0.5f;

 protected:
  static constexpr const char* Enemy = "_enemyTransform";
  static constexpr const char* Point = "_targetPoint";
  static constexpr const char* Distance = "_distance";

  void SetUp() override {
    EngineFixture::SetUp();
    Vantor::Fight::RegisterCombatTasks(runtime->Service<Engine::Behaviour::TaskRegistry>());
  }

  // `health` 0 leaves the warrior without health: not alive.
  Vantor::Fight::Warrior* Combatant(const std::string& name, Engine::Vector3 position,
                                    Vantor::Fight::TypeDetectableTarget side, int health = 100) {
    Engine::GameObject* object = Make(name);
    object->transform().SetPosition(position);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(BodyRadius);
    AddMarker(*object, side);
    object->AddComponent<Engine::Animator>()->SetController(Controller());
    auto* warrior = object->AddComponent<Vantor::Fight::SwordMan>();
    if (health > 0) warrior->SetHealth(health);
    return warrior;
  }

  // The castle as the AI sees it: a collider with its marker, no warrior.
  Engine::GameObject* CastleStandIn(Engine::Vector3 position) {
    Engine::GameObject* object = Make("Castle");
    object->transform().SetPosition(position);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(BodyRadius);
    object->AddComponent<Vantor::Fight::CastleTag>();
    return object;
  }

  // A warrior of the player's side run by `root`. One that walks stands on the
  // ground with an agent, which sets it on the navigation mesh a little above
  // the ground's top; one that does not stays exactly where it is put.
  Engine::Behaviour::BehaviorTree* Fighter(Engine::Behaviour::NodeDescription root,
                                          Engine::Vector3 position = Engine::Vector3::Zero(), bool walks = true) {
    Vantor::Fight::Warrior* self = Combatant("Fighter", position, Vantor::Fight::TypeDetectableTarget::Player);
    if (walks) {
      auto* ground = Make("Ground")->AddComponent<Engine::NavMeshSurface>();
      ground->transform().SetPosition({0, -0.5f, 0});
      ground->SetSize({30, 1, 30});
      self->gameObject().AddComponent<Engine::NavMeshAgent>();
    }
    strikes = self->gameObject().AddComponent<StrikeJournal>();
    auto description = std::make_shared<Engine::Behaviour::TreeDescription>();
    description->variables = {{Enemy, Engine::Ref<Engine::GameObject>()}, {Point, Engine::Vector3::Zero()},
                              {Distance, 0.0f}};
    description->root = std::move(root);
    auto* tree = self->gameObject().AddComponent<Engine::Behaviour::BehaviorTree>();
    tree->SetDescription(description);
    return tree;
  }

  template <class T>
  static T Variable(const Engine::Behaviour::BehaviorTree& tree, const char* name) {
    return tree.GetVariable<T>(name)->Value();
  }
  static Engine::GameObject* EnemyOf(const Engine::Behaviour::BehaviorTree& tree) {
    return Variable<Engine::Ref<Engine::GameObject>>(tree, Enemy).Get();
  }
  static void SetEnemy(const Engine::Behaviour::BehaviorTree& tree, Engine::GameObject* enemy) {
    tree.GetVariable<Engine::Ref<Engine::GameObject>>(Enemy)->SetValue(enemy);
  }
  static Engine::Animator& AnimatorOf(const Engine::Behaviour::BehaviorTree& tree) {
    return *tree.gameObject().GetComponent<Engine::Animator>();
  }
  static Engine::Vector3 FlatPosition(const Engine::Transform& transform) {
    const Engine::Vector3 position = transform.Position();
    return {position.x, 0, position.z};
  }
  static Engine::NavMeshAgent& AgentOf(const Engine::Behaviour::BehaviorTree& tree) {
    return *tree.gameObject().GetComponent<Engine::NavMeshAgent>();
  }

  StrikeJournal* strikes = nullptr;

 private:
  static void AddMarker(Engine::GameObject& object, Vantor::Fight::TypeDetectableTarget side) {
    switch (side) {
      case Vantor::Fight::TypeDetectableTarget::Player:
        object.AddComponent<Vantor::Fight::PlayerTag>();
        return;
      case Vantor::Fight::TypeDetectableTarget::Enemy:
        object.AddComponent<Vantor::Fight::EnemyTag>();
        return;
      case Vantor::Fight::TypeDetectableTarget::Castle:
        object.AddComponent<Vantor::Fight::CastleTag>();
        return;
    }
  }

  static std::shared_ptr<const Engine::AnimatorController> Controller() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddBool("Idle", true).AddBool("Run");
    Engine::AnimatorLayer& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    layer.states.push_back({.name = "Idle", .loop = true});
    layer.states.push_back({.name = "Run", .loop = true});
    layer.states.push_back({.name = "Attack", .length = 0.5f, .events = {{0.0f, StrikeJournal::Strike}}});
    return controller;
  }
};

}  // namespace Testing

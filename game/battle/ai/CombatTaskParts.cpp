/*
 * Small helpers that the combat tasks call, mostly from OnAwake to fetch components and from
 * OnUpdate to set a pose or read the target.
 */
#include "game/battle/ai/CombatTaskParts.h"

#include "game/battle/AnimationPrefs.h"
#include "game/battle/Warrior.h"

namespace Vantor::Fight {

Engine::Ref<Engine::Animator> AnimatorOfWarrior(const Engine::Behaviour::Task& task) {
  const auto* warrior = task.GetComponent<Warrior>();
  return warrior != nullptr ? warrior->GetAnimator() : nullptr;
}

Engine::Ref<Engine::NavMeshAgent> AgentOf(const Engine::Behaviour::Task& task) {
  return task.GetComponent<Engine::NavMeshAgent>();
}

// This and ShowRunning write both flags, so that the idle and run poses are never left on
// together.
void ShowStanding(Engine::Animator& animator) {
  animator.SetBool(AnimationPrefs::Idle, true);
  animator.SetBool(AnimationPrefs::Run, false);
}

void ShowRunning(Engine::Animator& animator) {
  animator.SetBool(AnimationPrefs::Run, true);
  animator.SetBool(AnimationPrefs::Idle, false);
}

Engine::Transform* TargetTransform(const SharedTarget& target) {
  Engine::GameObject* object = target.Value().Get();
  return object != nullptr ? &object->transform() : nullptr;
}

}  // namespace Vantor::Fight

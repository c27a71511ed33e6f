#pragma once
// What the combat tasks share: the warrior's animator and agent, its two
// movement poses, and the target variable read as a transform.
#include "engine/animation/Animator.h"
#include "engine/behaviour/SharedField.h"
#include "engine/behaviour/Task.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Vantor::Fight {

using SharedTarget = Engine::Behaviour::SharedField<Engine::Ref<Engine::GameObject>>;

// Empty when the task's object has no Warrior or the warrior no animator.
Engine::Ref<Engine::Animator> AnimatorOfWarrior(const Engine::Behaviour::Task& task);
Engine::Ref<Engine::NavMeshAgent> AgentOf(const Engine::Behaviour::Task& task);

void ShowStanding(Engine::Animator& animator);
void ShowRunning(Engine::Animator& animator);

// nullptr while the variable is empty or its object has been destroyed.
Engine::Transform* TargetTransform(const SharedTarget& target);

}  // namespace Vantor::Fight

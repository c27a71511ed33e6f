#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : _runtime(runtime) {
  _runtime.Hooks().lateUpdate.emplace_back([this] { Update(); });
}

void AnimatorSystem::Add(Animator& animator) {
  if (!_mayBeListed.insert(&animator).second &&
      std::find(_animators.begin(), _animators.end(), &animator) != _animators.end())
    return;
  _animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  _mayBeListed.erase(&animator);
  std::erase_if(_animators, [&](const Ref<Animator>& a) { return a.Get() == &animator; });
}

void AnimatorSystem::Update() {
  std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
  const auto snapshot = _animators;  // event handlers may enable or disable animators
  const float deltaTime = _runtime.TimeData().deltaTime;
  for (const Ref<Animator>& animator : snapshot)
    if (animator && animator->IsActiveAndEnabled()) animator->Tick(deltaTime);
}

}  // namespace Engine

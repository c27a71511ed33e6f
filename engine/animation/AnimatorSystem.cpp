/*
 * Ticks the enabled animators once per late update. Animators enter and leave the list as they are
 * enabled and disabled, and a map from address to place spares a search through the list. Removal
 * only empties a slot; the next update closes the gaps and corrects the noted places before it
 * ticks anything.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : _runtime(runtime) {
  _runtime.Hooks().lateUpdate.emplace_back([this] { Update(); });
}

size_t AnimatorSystem::PlaceOf(const Animator& animator) const {
  const auto noted = _listedAt.find(&animator);
  if (noted == _listedAt.end() || noted->second >= _animators.size()) return _animators.size();
  // The noted address may belong to an animator that is gone, so the slot itself must confirm it.
  // The list's size means "not listed".
  return _animators[noted->second].Get() == &animator ? noted->second : _animators.size();
}

void AnimatorSystem::Add(Animator& animator) {
  if (PlaceOf(animator) != _animators.size()) return;
  _listedAt[&animator] = _animators.size();
  _animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  const size_t place = PlaceOf(animator);
  if (place == _animators.size()) return;
  // Erasing the slot would shift the later animators and make their noted places wrong.
  _animators[place] = Ref<Animator>();
  _listedAt.erase(&animator);
}

void AnimatorSystem::Update() {
  const auto firstGap = std::find_if(_animators.begin(), _animators.end(), [](const Ref<Animator>& a) { return !a; });
  if (firstGap != _animators.end()) {
    const auto from = static_cast<size_t>(firstGap - _animators.begin());
    _animators.erase(std::remove_if(firstGap, _animators.end(), [](const Ref<Animator>& a) { return !a; }),
                     _animators.end());
    // Only places from the first gap on have changed: with slot 1 empty, the animator at 2 moves
    // to 1.
    for (size_t place = from; place < _animators.size(); ++place) _listedAt[_animators[place].Get()] = place;
  }
  const auto snapshot = _animators;  // event handlers may enable or disable animators
  const float deltaTime = _runtime.TimeData().deltaTime;
  for (const Ref<Animator>& animator : snapshot)
    if (animator && animator->IsActiveAndEnabled()) animator->Tick(deltaTime);
}

}  // namespace Engine

#pragma once
// The engine service that updates every enabled animator once per frame, in
// scaled game time, after the routines (frame step 6).
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Runtime;
class Animator;

class AnimatorSystem {
 public:
  explicit AnimatorSystem(Runtime& runtime);

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Update();

  Runtime& _runtime;
  std::vector<Ref<Animator>> _animators;
  // Every animator with a live handle in the list (and some gone since): one
  // not in it is surely not listed, so adding it needs no search of the list.
  std::unordered_set<const Animator*> _mayBeListed;
};

}  // namespace Engine

#pragma once
// The engine service that updates every enabled animator once per frame, in
// scaled game time, after the routines (frame step 6).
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
};

}  // namespace Engine

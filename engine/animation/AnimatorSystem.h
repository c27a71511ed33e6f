#pragma once
// The engine service that updates every enabled animator once per frame, in
// scaled game time, after the routines (frame step 6).
#include <unordered_map>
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
  // The place of the animator's handle in the list, or the list's size when it is not listed.
  size_t PlaceOf(const Animator& animator) const;

  Runtime& _runtime;
  std::vector<Ref<Animator>> _animators;
  // Where each listed animator's handle is (and where some gone since were):
  // joining and leaving need no search of the list. One that leaves leaves an
  // empty handle, closed with the handles of destroyed ones on the next update.
  std::unordered_map<const Animator*, size_t> _listedAt;
};

}  // namespace Engine

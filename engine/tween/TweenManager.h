#pragma once
// The engine service that plays every top-level tween and sequence once per
// frame, after the routines (frame step 6). A tween made in a frame first
// moves in the next one, as a routine's wait does.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class Runtime;
class Object;

class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);

  void Add(std::shared_ptr<TweenCore> tween);
  // Kills every running tween of `target` (and every sequence holding one); returns how many.
  int Kill(const Object& target, bool complete);
  // Running top-level tweens and sequences.
  size_t ActiveCount() const;

 private:
  void Update();

  Runtime& _runtime;
  std::vector<std::shared_ptr<TweenCore>> _tweens;
};

}  // namespace Engine

#pragma once
// Runs its child again after each end, one run a tick at most: a given number
// of times (then succeeds) or for ever (count below zero). Optionally it stops
// with failure at the child's first failure.
#include "engine/behaviour/Decorator.h"

namespace Engine::Behaviour {

class Repeater : public Decorator {
 public:
  Repeater(int count, bool endOnFailure) : _count(count), _endOnFailure(endOnFailure) {}

 private:
  void Enter() override { _runs = 0; }
  TaskStatus Execute() override;

  int _count;
  bool _endOnFailure;
  int _runs = 0;
};

}  // namespace Engine::Behaviour

#pragma once
// Runs its children one after another, resuming at a running child on the
// next tick, for as long as each ends with the result it goes on with; the
// first other result ends the whole. Sequence and Selector are its two kinds.
#include <cstddef>

#include "engine/behaviour/Composite.h"

namespace Engine::Behaviour {

class OrderedComposite : public Composite {
 protected:
  explicit OrderedComposite(TaskStatus goesOnWith) : _goesOnWith(goesOnWith) {}

 private:
  void Enter() override { _current = 0; }
  TaskStatus Execute() override;

  TaskStatus _goesOnWith;
  size_t _current = 0;
};

}  // namespace Engine::Behaviour

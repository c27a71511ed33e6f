/*
 * Passes Awake and Abort on to the children in the order they were added.
 */
#include "engine/behaviour/Composite.h"

namespace Engine::Behaviour {

void Composite::Awake(BehaviorTree& tree) {
  for (auto& child : _children) child->Awake(tree);
}

void Composite::AbortChildren() {
  for (auto& child : _children) child->Abort();
}

}  // namespace Engine::Behaviour

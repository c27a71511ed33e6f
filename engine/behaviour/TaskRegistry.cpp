/*
 * Runs the factory registered under a type name and passes ownership of the task it returns to the
 * caller.
 */
#include "engine/behaviour/TaskRegistry.h"

#include <fmt/format.h>

namespace Engine::Behaviour {

std::unique_ptr<Task> TaskRegistry::Create(const std::string& typeName) const {
  auto found = _factories.find(typeName);
  if (found == _factories.end()) throw ArgumentException(fmt::format("Unknown task type '{}'", typeName));
  return found->second();
}

}  // namespace Engine::Behaviour

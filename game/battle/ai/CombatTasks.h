#pragma once
// Makes the combat tasks known to the behaviour-tree runtime under their own
// names, so that trees described as data can run them.
namespace Engine::Behaviour {
class TaskRegistry;
}

namespace Vantor::Fight {

void RegisterCombatTasks(Engine::Behaviour::TaskRegistry& registry);

}  // namespace Vantor::Fight

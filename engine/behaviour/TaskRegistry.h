#pragma once
// The task types that tree descriptions may name, each with its factory; an
// engine service (Runtime::Service<TaskRegistry>()) that the game fills
// before its trees first run.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/behaviour/Task.h"

namespace Engine {
class Runtime;
}

namespace Engine::Behaviour {

class TaskRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Task>()>;

  explicit TaskRegistry(Runtime& /*runtime*/) {}

  void Register(const std::string& typeName, Factory factory) { _factories[typeName] = std::move(factory); }
  template <class T>
  void Register(const std::string& typeName) {
    Register(typeName, [] { return std::make_unique<T>(); });
  }
  bool Has(const std::string& typeName) const { return _factories.count(typeName) > 0; }
  // ArgumentException for a name nobody registered.
  std::unique_ptr<Task> Create(const std::string& typeName) const;

 private:
  std::map<std::string, Factory> _factories;
};

}  // namespace Engine::Behaviour

#pragma once
// A named value of a behaviour tree that several tasks read and write: a
// float, a 3-vector, or an object reference that reads empty once its object
// is destroyed.
#include <string>
#include <utility>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Engine::Behaviour {

// Every kind a shared variable can hold.
using SharedValue = std::variant<float, Vector3, Ref<GameObject>>;

class SharedVariableBase {
 public:
  explicit SharedVariableBase(std::string name) : _name(std::move(name)) {}
  virtual ~SharedVariableBase() = default;
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

template <class T>
class SharedVariable : public SharedVariableBase {
  static_assert(std::is_constructible_v<SharedValue, T>, "a shared variable holds one of the SharedValue kinds");

 public:
  explicit SharedVariable(std::string name, T value = T{}) : SharedVariableBase(std::move(name)), _value(std::move(value)) {}
  const T& Value() const { return _value; }
  void SetValue(T value) { _value = std::move(value); }

 private:
  T _value;
};

using SharedFloat = SharedVariable<float>;
using SharedVector3 = SharedVariable<Vector3>;
using SharedObject = SharedVariable<Ref<GameObject>>;

}  // namespace Engine::Behaviour

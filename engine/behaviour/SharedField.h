#pragma once
// A task's field that holds a shared variable. A new field has a variable of
// its own; the tree binds it by name to one of the tree's variables, so that
// every task bound to that name sees the same value.
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Exceptions.h"

namespace Engine::Behaviour {

class SharedFieldBase {
 public:
  virtual ~SharedFieldBase() = default;
  // ArgumentException when the variable holds another kind.
  virtual void BindTo(const std::shared_ptr<SharedVariableBase>& variable) = 0;
  virtual void Assign(const SharedValue& value) = 0;
};

template <class T>
class SharedField : public SharedFieldBase {
 public:
  SharedField() : _variable(std::make_shared<SharedVariable<T>>("")) {}

  const T& Value() const { return _variable->Value(); }
  void SetValue(T value) { _variable->SetValue(std::move(value)); }
  SharedVariable<T>& Variable() const { return *_variable; }

  void BindTo(const std::shared_ptr<SharedVariableBase>& variable) override {
    auto typed = std::dynamic_pointer_cast<SharedVariable<T>>(variable);
    if (typed == nullptr)
      throw ArgumentException(fmt::format("The variable '{}' holds another kind of value", variable->Name()));
    _variable = std::move(typed);
  }

  void Assign(const SharedValue& value) override {
    const T* typed = std::get_if<T>(&value);
    if (typed == nullptr) throw ArgumentException("The value is of another kind than the field");
    _variable->SetValue(*typed);
  }

 private:
  std::shared_ptr<SharedVariable<T>> _variable;
};

}  // namespace Engine::Behaviour

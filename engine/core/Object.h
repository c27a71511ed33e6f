#pragma once
// Base of everything that lives in a scene (objects and components) and the
// handle by which others refer to it across frames.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Exceptions.h"

namespace Engine {

// Shared by an object and every handle to it. `alive` turns false when the
// object is really destroyed, at the end of the frame in which it was destroyed.
struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object() : _lifetime(std::make_shared<Lifetime>()) {}
  virtual ~Object() { _lifetime->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Lifetime>& LifetimeToken() const { return _lifetime; }
  // True until the end of the frame in which the object was destroyed.
  bool IsAlive() const { return _lifetime->alive; }

 private:
  std::shared_ptr<Lifetime> _lifetime;
};

// A handle that reads as empty once its object is destroyed. Reaching through
// an empty handle raises a null-reference error, as the game's code expects.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : _lifetime(object != nullptr ? object->LifetimeToken() : nullptr), _object(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return _lifetime != nullptr && _lifetime->alive ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* Checked() const {
    T* object = Get();
    if (object == nullptr) throw NullReferenceException();
    return object;
  }

  std::shared_ptr<Lifetime> _lifetime;
  T* _object = nullptr;
};

}  // namespace Engine

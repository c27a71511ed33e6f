#pragma once
// Base of everything that lives in a scene (objects and components) and the
// handle by which others refer to it across frames.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/ObjectStorage.h"

namespace Engine {

// Every live object holds a slot of one table. Destroying an object moves its
// slot on to a new generation and frees it for the next object made, so a
// handle that remembers (slot, generation) reads as gone without the object
// and its handles sharing anything on the heap. Objects are made and
// destroyed on the game's thread only.
class ObjectSlots {
 public:
  static constexpr std::uint32_t NoSlot = UINT32_MAX;

  static ObjectSlots& Table() {
    static auto* table = new ObjectSlots();  // never destroyed: objects may outlive static destruction
    return *table;
  }
  std::uint32_t Generation(std::uint32_t slot) const { return _generations[slot]; }
  std::uint32_t Take() {
    if (_free.empty()) {
      _generations.push_back(0);
      return static_cast<std::uint32_t>(_generations.size() - 1);
    }
    const std::uint32_t slot = _free.back();
    _free.pop_back();
    return slot;
  }
  void Release(std::uint32_t slot) {
    ++_generations[slot];
    _free.push_back(slot);
  }

 private:
  ObjectSlots() = default;
  std::vector<std::uint32_t> _generations;  // by slot: the generation of its present (or next) object
  std::vector<std::uint32_t> _free;
};

// Names one object for as long as it lives; a default one names none.
class ObjectId {
 public:
  ObjectId() = default;
  bool IsSet() const { return _slot != ObjectSlots::NoSlot; }
  // True until the end of the frame in which the object was destroyed.
  bool IsAlive() const { return IsSet() && ObjectSlots::Table().Generation(_slot) == _generation; }
  friend bool operator==(const ObjectId&, const ObjectId&) = default;

 private:
  friend class Object;
  ObjectId(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

  std::uint32_t _slot = ObjectSlots::NoSlot;
  std::uint32_t _generation = 0;
};

class Object {
 public:
  Object() : _slot(ObjectSlots::Table().Take()) {}
  virtual ~Object() { ObjectSlots::Table().Release(_slot); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components live in ObjectStorage's size classes (over-aligned
  // classes, which its places do not suit, in the general heap).
  static void* operator new(std::size_t size) { return ObjectStorage::Allocate(size); }
  static void operator delete(void* place, std::size_t size) { ObjectStorage::Release(place, size); }
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* place, std::size_t, std::align_val_t alignment) {
    ::operator delete(place, alignment);
  }

  ObjectId Id() const { return {_slot, ObjectSlots::Table().Generation(_slot)}; }
  bool IsAlive() const { return Id().IsAlive(); }

 private:
  std::uint32_t _slot;
};

// A handle that reads as empty once its object is destroyed. Reaching through
// an empty handle raises a null-reference error, as the game's code expects.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : _id(object != nullptr ? object->Id() : ObjectId()), _object(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return _id.IsAlive() ? _object : nullptr; }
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

  ObjectId _id;
  T* _object = nullptr;
};

}  // namespace Engine

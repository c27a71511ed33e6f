#pragma once
// Every component of one type made in a runtime (dormant template copies
// included), kept by the components themselves as they are made and
// destroyed, so that finding the few of a type needs no walk of the scenes.
// A component lists itself by holding a `Listed<T>` member.
#include <cstddef>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

template <class T>
class ComponentList {
 public:
  explicit ComponentList(Runtime& /*runtime*/) {}
  // In no particular order: a search's order is the caller's to restore.
  const std::vector<T*>& All() const { return _members; }

 private:
  template <class>
  friend class Listed;

  size_t Add(T& member) {
    _members.push_back(&member);
    return _members.size() - 1;
  }
  // The last member takes the leaver's place; returns it so its slot follows.
  T* Remove(size_t slot) {
    T* moved = _members.back();
    _members[slot] = moved;
    _members.pop_back();
    return slot < _members.size() ? moved : nullptr;
  }

  std::vector<T*> _members;
};

template <class T>
class Listed {
 public:
  explicit Listed(T& owner) : _list(Runtime::Current().Service<ComponentList<T>>()), _slot(_list.Add(owner)) {}
  ~Listed() {
    if (T* moved = _list.Remove(_slot)) moved->Listing()._slot = _slot;
  }
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;

 private:
  ComponentList<T>& _list;
  size_t _slot;
};

}  // namespace Engine

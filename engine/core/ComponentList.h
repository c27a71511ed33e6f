#pragma once
// Every component of one type made in a runtime (dormant template copies
// included), kept by the components themselves as they are made and
// destroyed, so that finding the few of a type needs no walk of the scenes.
// A component lists itself by holding a `Listed<T>` member.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

template <class T>
class Listed;

template <class T>
class ComponentList {
 public:
  explicit ComponentList(Runtime& runtime) : _runtime(runtime) {}
  // In no particular order: a search's order is the caller's to restore.
  const std::vector<T*>& All() const { return _members; }

  // The members in the scenes, in the order a scene search meets them, found
  // by one or not (inactive, disabled: `Runtime::IsFoundBySearch` tells).
  // The order is kept from call to call: members made since the last call
  // are put in their places, and the whole list is sorted again only after
  // the hierarchy changed (`Runtime::SearchOrderChangeCount`).
  const std::vector<T*>& InSearchOrder() {
    const std::uint64_t changes = _runtime.SearchOrderChangeCount();
    if (changes != _sortedAt) {
      _sortedAt = changes;
      SortAll();
    } else {
      CloseHoles();
      PlaceJoined();
    }
    return _ordered;
  }

 private:
  template <class>
  friend class Listed;
  static constexpr size_t NoSlot = static_cast<size_t>(-1);
  // Where a member stands in each of the lists.
  struct Place {
    size_t member = NoSlot;
    size_t ordered = NoSlot;  // in the search order
    size_t joined = NoSlot;   // made since the order was last read
  };

  void Add(T& member, Place& place) {
    place.member = _members.size();
    _members.push_back(&member);
    place.joined = _joined.size();
    _joined.push_back(&member);
  }
  void Remove(const Place& place) {
    SwapOut(_members, place.member, &Place::member);
    if (place.joined != NoSlot) SwapOut(_joined, place.joined, &Place::joined);
    if (place.ordered != NoSlot) {
      _ordered[place.ordered] = nullptr;
      ++_holes;
    }
  }
  // The last entry takes the leaver's place, and its place follows.
  static void SwapOut(std::vector<T*>& list, size_t slot, size_t Place::*field) {
    T* moved = list.back();
    list[slot] = moved;
    list.pop_back();
    if (slot < list.size()) PlaceOf(moved).*field = slot;
  }
  static Place& PlaceOf(T* member) { return Listed<T>::PlaceOf(*member); }

  void SortAll() {
    for (T* joined : std::exchange(_joined, {})) PlaceOf(joined).joined = NoSlot;
    std::vector<std::pair<std::vector<size_t>, T*>> keyed;
    keyed.reserve(_members.size());
    for (T* member : _members) {
      PlaceOf(member).ordered = NoSlot;
      if (!member->gameObject().IsDormant()) keyed.emplace_back(_runtime.SearchPosition(*member), member);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _ordered.clear();
    for (auto& [key, member] : keyed) Append(member);
    _holes = 0;
  }
  void CloseHoles() {
    if (_holes == 0) return;
    std::erase(_ordered, nullptr);
    for (size_t slot = 0; slot < _ordered.size(); ++slot) PlaceOf(_ordered[slot]).ordered = slot;
    _holes = 0;
  }
  // Each newcomer is put where a search would meet it among those already in order.
  void PlaceJoined() {
    if (_joined.empty()) return;
    if (_joined.size() * 4 > _ordered.size()) return SortAll();
    size_t firstMoved = _ordered.size();
    for (T* joined : std::exchange(_joined, {})) {
      PlaceOf(joined).joined = NoSlot;
      if (joined->gameObject().IsDormant()) continue;
      const std::vector<size_t> key = _runtime.SearchPosition(*joined);
      const auto at = std::partition_point(_ordered.begin(), _ordered.end(),
                                           [&](T* placed) { return _runtime.SearchPosition(*placed) < key; });
      firstMoved = std::min(firstMoved, static_cast<size_t>(at - _ordered.begin()));
      _ordered.insert(at, joined);
    }
    for (size_t slot = firstMoved; slot < _ordered.size(); ++slot) PlaceOf(_ordered[slot]).ordered = slot;
  }
  void Append(T* member) {
    PlaceOf(member).ordered = _ordered.size();
    _ordered.push_back(member);
  }

  Runtime& _runtime;
  std::vector<T*> _members;
  std::vector<T*> _ordered;  // holes where members left, until the next read
  size_t _holes = 0;
  std::vector<T*> _joined;
  std::uint64_t _sortedAt = UINT64_MAX;
};

template <class T>
class Listed {
 public:
  explicit Listed(T& owner) : _list(Runtime::Current().Service<ComponentList<T>>()) { _list.Add(owner, _place); }
  ~Listed() { _list.Remove(_place); }
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;

 private:
  friend class ComponentList<T>;
  static typename ComponentList<T>::Place& PlaceOf(T& member) { return member.Listing()._place; }
  ComponentList<T>& _list;
  typename ComponentList<T>::Place _place;
};

}  // namespace Engine

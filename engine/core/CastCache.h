#pragma once
// What the full cast of a component to a class T gives, remembered per
// concrete class. The cast compares type names up the class tree; its answer
// never changes for a class (nor where the T sits inside an object of it), so
// each class pays for it once, and a lookup is a probe of a small table.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

class CastCache {
 public:
  // The remembered distance from an object's component part to its T part.
  struct Answer {
    bool isA;
    std::ptrdiff_t offset;
  };

  // The answer for a class, or nullptr when it was never asked.
  const Answer* Find(const std::type_info* type) const {
    if (_slots.empty()) return nullptr;
    for (size_t i = Home(type);; i = (i + 1) & Mask()) {
      if (_slots[i].type == type) return &_slots[i].answer;
      if (_slots[i].type == nullptr) return nullptr;
    }
  }

  void Remember(const std::type_info* type, Answer answer) {
    if ((_count + 1) * 2 > _slots.size()) Grow();
    Place({type, answer});
    ++_count;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    Answer answer{};
  };

  size_t Mask() const { return _slots.size() - 1; }
  // Type records are at least word aligned: the low bits carry nothing.
  size_t Home(const std::type_info* type) const { return (reinterpret_cast<std::uintptr_t>(type) >> 4) & Mask(); }
  void Place(const Slot& slot) {
    size_t i = Home(slot.type);
    while (_slots[i].type != nullptr) i = (i + 1) & Mask();
    _slots[i] = slot;
  }
  void Grow() {
    std::vector<Slot> old(_slots.empty() ? 16 : _slots.size() * 2);
    old.swap(_slots);
    for (const Slot& slot : old)
      if (slot.type != nullptr) Place(slot);
  }

  std::vector<Slot> _slots;  // a power of two in size, at most half full
  size_t _count = 0;
};

}  // namespace Engine

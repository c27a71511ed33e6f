#pragma once
// Where objects and components live. A battle makes and destroys thousands of
// them in one frame, and each was a trip through the general heap (and its
// sorting of freed chunks on the way back). Their places now come in blocks,
// one size class per multiple of 16 bytes: making one takes a place off its
// class's list of free places, destroying one puts the place back for the
// next of that size. Places are kept for reuse, never handed back to the heap.
// Objects are made and destroyed on the game's thread only.
#include <cstddef>

namespace Engine {

class ObjectStorage {
 public:
  static void* Allocate(std::size_t size);
  static void Release(void* place, std::size_t size);
  // False in builds with the address checker, which must see every release.
  static bool KeepsPlaces();
};

// An allocator for the small lists every object holds (its components), so
// that they come from the same places instead of the general heap. For the
// game's thread only, as the objects themselves.
template <class T>
struct StoragePlaces {
  using value_type = T;
  StoragePlaces() = default;
  template <class U>
  StoragePlaces(const StoragePlaces<U>&) {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t count) { return static_cast<T*>(ObjectStorage::Allocate(count * sizeof(T))); }
  void deallocate(T* place, std::size_t count) { ObjectStorage::Release(place, count * sizeof(T)); }
  friend bool operator==(const StoragePlaces&, const StoragePlaces&) { return true; }
  // Places are aligned as the general heap's are.
  static_assert(alignof(T) <= alignof(std::max_align_t));
};

}  // namespace Engine

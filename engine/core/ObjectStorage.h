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

}  // namespace Engine

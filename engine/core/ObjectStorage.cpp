#include "engine/core/ObjectStorage.h"

#include <algorithm>
#include <array>
#include <new>

namespace Engine {
namespace {

// The address checker must see every object's own allocation and release to
// catch a use after destruction, so its builds keep the general heap.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
constexpr bool Pooled = !__has_feature(address_sanitizer);
#else
constexpr bool Pooled = true;
#endif

constexpr std::size_t Granule = 16;  // the default alignment of new
constexpr std::size_t LargestPooled = 1024;
constexpr std::size_t BlockBytes = 64 * 1024;

struct FreePlace {
  FreePlace* next;
};

class Pools {
 public:
  static Pools& Shared() {
    static auto* pools = new Pools();  // never destroyed: objects may outlive static destruction
    return *pools;
  }

  void* Take(std::size_t size) {
    FreePlace*& head = _free[ClassOf(size)];
    if (head == nullptr) Refill(head, PlaceSize(size));
    FreePlace* place = head;
    head = place->next;
    return place;
  }

  void Give(void* place, std::size_t size) {
    FreePlace*& head = _free[ClassOf(size)];
    head = new (place) FreePlace{head};
  }

 private:
  Pools() = default;
  static std::size_t ClassOf(std::size_t size) { return (std::max<std::size_t>(size, 1) + Granule - 1) / Granule - 1; }
  static std::size_t PlaceSize(std::size_t size) { return (ClassOf(size) + 1) * Granule; }
  // A new block's places are listed in address order, so objects made one
  // after another lie side by side.
  static void Refill(FreePlace*& head, std::size_t placeSize) {
    const std::size_t count = std::max<std::size_t>(BlockBytes / placeSize, 1);
    auto* block = static_cast<std::byte*>(::operator new(count * placeSize));
    for (std::size_t i = count; i-- > 0;) head = new (block + i * placeSize) FreePlace{head};
  }

  std::array<FreePlace*, LargestPooled / Granule> _free{};
};

}  // namespace

bool ObjectStorage::KeepsPlaces() { return Pooled; }

void* ObjectStorage::Allocate(std::size_t size) {
  if (!Pooled || size > LargestPooled) return ::operator new(size);
  return Pools::Shared().Take(size);
}

void ObjectStorage::Release(void* place, std::size_t size) {
  if (place == nullptr) return;
  if (!Pooled || size > LargestPooled) {
    ::operator delete(place, size);
    return;
  }
  Pools::Shared().Give(place, size);
}

}  // namespace Engine

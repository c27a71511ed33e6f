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
    SizeClass& sizeClass = _classes[ClassOf(size)];
    if (FreePlace* place = sizeClass.free; place != nullptr) {
      sizeClass.free = place->next;
      return place;
    }
    return sizeClass.Carve(PlaceSize(size));
  }

  void Give(void* place, std::size_t size) {
    SizeClass& sizeClass = _classes[ClassOf(size)];
    sizeClass.free = new (place) FreePlace{sizeClass.free};
  }

 private:
  Pools() = default;
  static std::size_t ClassOf(std::size_t size) { return (std::max<std::size_t>(size, 1) + Granule - 1) / Granule - 1; }
  static std::size_t PlaceSize(std::size_t size) { return (ClassOf(size) + 1) * Granule; }

  // Places freed for reuse, and the rest of the newest block, handed out in
  // address order so that objects made one after another lie side by side.
  // A block's pages are touched only as its places are first used.
  struct SizeClass {
    FreePlace* free = nullptr;
    std::byte* unused = nullptr;
    std::byte* end = nullptr;

    void* Carve(std::size_t placeSize) {
      if (unused == end) {
        const std::size_t count = std::max<std::size_t>(BlockBytes / placeSize, 1);
        unused = static_cast<std::byte*>(::operator new(count * placeSize));
        end = unused + count * placeSize;
      }
      void* place = unused;
      unused += placeSize;
      return place;
    }
  };

  std::array<SizeClass, LargestPooled / Granule> _classes{};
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
    ::operator delete(place);
    return;
  }
  Pools::Shared().Give(place, size);
}

}  // namespace Engine

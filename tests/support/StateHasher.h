#pragma once
// A hash of plain values taken bit for bit, in the order they are mixed in:
// any change of a seeded run's state changes it.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Testing {

class StateHasher {
 public:
  template <class T>
  StateHasher& Mix(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "only plain values are hashed bit for bit");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) _hash = (_hash ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  std::uint64_t Value() const { return _hash; }

 private:
  std::uint64_t _hash = 1469598103934665603ull;
};

}  // namespace Testing

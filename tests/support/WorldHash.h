#pragma once
// A fingerprint of everything a run left in the world: every live object of
// every loaded scene in hierarchy order, with its name, active flag, world
// placement (bit for bit) and components. Two runs that end in the same state
// give the same number; a moved, renamed, added or lost object changes it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {
class Runtime;
}

namespace Testing {

// FNV-1a over what it is fed: small, and stable across platforms and runs.
class Fingerprint {
 public:
  void Bytes(const void* data, std::size_t size);
  void Text(const std::string& text);
  template <class T>
  void Number(T value) {
    Bytes(&value, sizeof value);
  }
  // Bit for bit, so that any change in rounding shows.
  void Floats(const float* values, int count);
  std::uint64_t Value() const { return _value; }

 private:
  std::uint64_t _value = 14695981039346656037ull;
};

std::uint64_t HashWorld(Engine::Runtime& runtime);

}  // namespace Testing

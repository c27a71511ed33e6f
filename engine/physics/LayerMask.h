#pragma once
// A set of physics layers as a bit mask (bit n = layer n), the form queries
// take; scene data holds masks in fields of this type.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT(google-explicit-constructor)
  constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  static int NameToLayer(std::string_view layerName);
  static std::string LayerToName(int layer);
  // Whether `layer` (0..31) is in `mask`.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
};

}  // namespace Engine

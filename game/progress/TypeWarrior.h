#pragma once
// The kind of a warrior on the board's purchase side: a purchase button's kind
// and the spawner's choice of template. Deliberately separate from WarriorType.
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor::Fight {

enum class TypeWarrior : std::int32_t {
  SwordMan = 0,
  Archer = 1,
};

// The member's name ("SwordMan"); a value without a name is written as its number.
std::string ToString(TypeWarrior type);

}  // namespace Vantor::Fight

template <>
struct fmt::formatter<Vantor::Fight::TypeWarrior> : fmt::formatter<std::string_view> {
  auto format(Vantor::Fight::TypeWarrior type, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(Vantor::Fight::ToString(type), context);
  }
};

#pragma once
// The kind of a warrior everywhere except on the purchase buttons.
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class WarriorType : std::int32_t {
  Swordman = 0,
  Archer = 1,
  Giant = 2,
  Elephant = 3,
};

// The four kinds, in the order of their values.
inline constexpr std::array<WarriorType, 4> AllWarriorTypes{WarriorType::Swordman, WarriorType::Archer,
                                                            WarriorType::Giant, WarriorType::Elephant};

// The member's name ("Elephant"); a value without a name is written as its number.
std::string ToString(WarriorType type);

template <>
struct fmt::formatter<WarriorType> : fmt::formatter<std::string_view> {
  auto format(WarriorType type, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(ToString(type), context);
  }
};

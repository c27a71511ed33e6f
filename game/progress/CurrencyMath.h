#pragma once
// Balances, prices and counts are stored as 32-bit integers: arithmetic on them
// is done wider and stops at the limits instead of wrapping round to negative
// numbers, and a stored count below 0 (an edited or damaged store) counts as 0.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace CurrencyMath {

inline int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Toward zero, as a cast would, but without leaving the range of an int.
inline int TruncateToInt(double value) {
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int StoredCount(int stored) { return std::max(stored, 0); }

}  // namespace CurrencyMath

#pragma once
// Board save files as a damaged or hand-edited save can hold them: numbers the
// game's own record constructor refuses (a negative cell) patched into the bytes
// its writer made.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"

namespace Testing {

// The board as the game writes it, with every 32-bit number equal to `marker` (choose
// one that nothing else in the file can equal) changed to `value`.
inline std::vector<std::uint8_t> SaveBytes(const std::vector<MergeUnitData>& records, std::int32_t marker = 0,
                                           std::int32_t value = 0) {
  MergeUnitsList board;
  for (const MergeUnitData& record : records) board.AddUnitData(record);
  std::vector<std::uint8_t> bytes = MergeUnitsListFormat().Write(board);
  if (marker == value) return bytes;
  std::uint8_t from[4], to[4];
  std::memcpy(from, &marker, 4);  // the format is little-endian, as the machines this runs on
  std::memcpy(to, &value, 4);
  for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), from, from + 4)) != bytes.end(); at += 4)
    std::copy(to, to + 4, at);
  return bytes;
}

}  // namespace Testing

/*
 * Tests a key's length and characters, either as a plain yes or no or by raising an argument error
 * for the first problem found. Both forms use the same length constant and digit test, so they
 * accept exactly the same keys.
 */
#include "engine/ads/AdApplicationKey.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {
bool IsLowercaseHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
}  // namespace

bool AdApplicationKey::IsValid(std::string_view key) {
  return key.size() == Length && std::all_of(key.begin(), key.end(), IsLowercaseHexDigit);
}

void AdApplicationKey::Validate(std::string_view key) {
  if (key.size() != Length)
    throw ArgumentException("The ad application key must be 48 lowercase hexadecimal characters; it has " +
                            std::to_string(key.size()) + " characters");
  const auto bad = std::find_if_not(key.begin(), key.end(), IsLowercaseHexDigit);
  // The reported position counts from 1, so a bad first character is given as position 1.
  if (bad != key.end())
    throw ArgumentException(
        "The ad application key must be 48 lowercase hexadecimal characters; the character at position " +
        std::to_string(bad - key.begin() + 1) + " is not one");
}

}  // namespace Engine

/*
 * Builds the name in one pass: a character that is not alphanumeric is dropped and marks the next
 * kept one as a word start.
 */
#include "tests/support/CaseName.h"

#include <cctype>

namespace Testing {

namespace {
bool IsAlphanumeric(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::string CaseName(std::string_view label) {
  std::string name;
  bool wordStarts = true;
  for (const char c : label) {
    if (!IsAlphanumeric(c)) {
      wordStarts = true;
      continue;
    }
    // Capitals cannot part two digits, so "1 23" becomes 1_23, while "a 1" becomes A1.
    if (wordStarts && !name.empty() && IsDigit(name.back()) && IsDigit(c)) name += '_';
    name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStarts = false;
  }
  return name;
}

}  // namespace Testing

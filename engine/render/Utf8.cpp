/*
 * Decodes UTF-8 one sequence at a time. The lead byte tells how many continuation bytes follow and
 * supplies the top bits; each continuation byte adds six more. Every round consumes at least one
 * byte and appends one code point, so the loop ends on any input and the reserved length is
 * enough.
 */
#include "engine/render/Utf8.h"

namespace Engine::Render {

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int continuation = 0;
    char32_t point = 0;
    // The least value that needs this length; a smaller one is an overlong form, such as C0 80 for
    // zero.
    char32_t smallest = 0;
    if (lead < 0x80) {
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // For C3 A9 the lead leaves 3, and the next byte makes it 3 * 64 + 0x29 = 0xE9.
      continuation = 1, point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      continuation = 2, point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      continuation = 3, point = lead & 0x07, smallest = 0x10000;
    } else {
      // Stray continuation bytes (80 to BF) land here too, one replacement for each.
      decoded.push_back(Replacement);
      ++i;
      continue;
    }
    size_t next = i + 1;
    bool valid = true;
    for (int k = 0; k < continuation; ++k, ++next) {
      if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      point = (point << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (!valid || point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      point = Replacement;
    }
    // A broken sequence resumes at the byte that broke it.
    decoded.push_back(point);
    // After E2 41 this points at 41, so the letter A still appears behind the replacement.
    i = next;
  }
  return decoded;
}

}  // namespace Engine::Render

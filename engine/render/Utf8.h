#pragma once
// UTF-8 to code points, for laying out text. Malformed bytes become U+FFFD
// rather than stopping the text.
#include <string>
#include <string_view>

namespace Engine::Render {

class Utf8 {
 public:
  static constexpr char32_t Replacement = 0xFFFD;
  static std::u32string Decode(std::string_view text);
};

}  // namespace Engine::Render

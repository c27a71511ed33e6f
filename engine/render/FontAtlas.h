#pragma once
// DejaVu Sans baked into one coverage atlas: printable ASCII and Cyrillic
// (U+0400-U+045F), found on disk at run time. CPU only; the renderer uploads
// the pixels as a texture.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine::Render {

struct Glyph {
  // Offsets from the pen on the baseline in atlas pixels at BakeSize, y down.
  Vector2 min;
  Vector2 max;
  Vector2 uvMin;
  Vector2 uvMax;
  float advance = 0;
};

class FontAtlas {
 public:
  static constexpr int AtlasSize = 1024;
  static constexpr float BakeSize = 48;
  static constexpr const char* FontFileName = "DejaVuSans.ttf";

  // Throws std::runtime_error naming the file and the package when the font is
  // missing, or when the glyphs do not fit the atlas.
  FontAtlas();
  explicit FontAtlas(const std::string& fontPath);

  // The font file: the Debian location first, then any folder under the usual font roots.
  static std::string FindFontFile();

  // A character the atlas lacks draws as '?'.
  const Glyph& Find(char32_t codePoint) const;
  bool Contains(char32_t codePoint) const;
  float Ascent() const { return _ascent; }
  float Descent() const { return _descent; }  // negative, below the baseline
  float LineHeight() const { return _ascent - _descent + _lineGap; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

 private:
  struct Range {
    char32_t first;
    int count;
  };
  static constexpr Range Ascii{0x20, 95};
  static constexpr Range Cyrillic{0x400, 96};

  std::vector<std::uint8_t> _pixels;
  std::vector<Glyph> _ascii;
  std::vector<Glyph> _cyrillic;
  float _ascent = 0;
  float _descent = 0;
  float _lineGap = 0;
};

}  // namespace Engine::Render

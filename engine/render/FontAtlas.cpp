/*
 * Finds the font file, bakes two ranges of its glyphs into one coverage image with stb_truetype,
 * and answers lookups by code point. The constructor does all the loading and packing and throws
 * when a step fails, so Find only has to index the finished tables. Metrics and glyph offsets
 * share one scale, pixels at BakeSize.
 */
#include "engine/render/FontAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Engine::Render {
namespace {
constexpr const char* DebianFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::array FontRoots{"/usr/share/fonts", "/usr/local/share/fonts"};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read the font file " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string MissingFontMessage() {
  return std::string("The font ") + FontAtlas::FontFileName +
         " was not found under /usr/share/fonts; install the Debian package fonts-dejavu-core";
}
}  // namespace

std::string FontAtlas::FindFontFile() {
  namespace fs = std::filesystem;
  // The error_code overloads report failure instead of throwing, so an unreadable path just counts
  // as not found.
  std::error_code error;
  if (fs::is_regular_file(DebianFontPath, error)) return DebianFontPath;
  for (const char* root : FontRoots) {
    if (!fs::is_directory(root, error)) continue;
    // On an error the iterator becomes the end iterator, which finishes this root and moves on to
    // the next.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         it != end; it.increment(error)) {
      if (it->path().filename() == FontFileName && it->is_regular_file(error)) return it->path().string();
    }
  }
  throw std::runtime_error(MissingFontMessage());
}

FontAtlas::FontAtlas() : FontAtlas(FindFontFile()) {}

FontAtlas::FontAtlas(const std::string& fontPath) {
  const std::vector<unsigned char> font = ReadFile(fontPath);
  stbtt_fontinfo info;
  if (stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)) == 0)
    throw std::runtime_error("Not a TrueType font: " + fontPath);
  // Chosen so that ascent minus descent spans BakeSize pixels; the metrics below arrive in
  // unscaled font units.
  const float scale = stbtt_ScaleForPixelHeight(&info, BakeSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  _ascent = static_cast<float>(ascent) * scale;
  _descent = static_cast<float>(descent) * scale;
  _lineGap = static_cast<float>(lineGap) * scale;

  // Separate ranges and 2x1 oversampling: a smaller atlas or one big range
  // makes stb_truetype drop glyphs without saying so.
  _pixels.assign(static_cast<size_t>(AtlasSize) * AtlasSize, 0);
  std::vector<stbtt_packedchar> ascii(Ascii.count), cyrillic(Cyrillic.count);
  std::array<stbtt_pack_range, 2> ranges{};
  // A null code point list means consecutive characters from the first: 0x20 with 95 of them ends
  // at 0x7E. The packer writes through these pointers, so the vectors are sized beforehand.
  ranges[0] = {BakeSize, static_cast<int>(Ascii.first), nullptr, Ascii.count, ascii.data(), 0, 0};
  ranges[1] = {BakeSize, static_cast<int>(Cyrillic.first), nullptr, Cyrillic.count, cyrillic.data(), 0, 0};
  stbtt_pack_context pack;
  if (stbtt_PackBegin(&pack, _pixels.data(), AtlasSize, AtlasSize, 0, 1, nullptr) == 0)
    throw std::runtime_error("Cannot start packing the font atlas");
  // PackBegin resets oversampling, so this has to come after it and before the ranges are packed.
  stbtt_PackSetOversampling(&pack, 2, 1);
  const int packed = stbtt_PackFontRanges(&pack, font.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  // Ends before the check so that the packer's memory is released even when the glyphs do not fit.
  stbtt_PackEnd(&pack);
  if (packed == 0) throw std::runtime_error("The glyphs of " + fontPath + " do not fit the font atlas");

  auto convert = [](const std::vector<stbtt_packedchar>& chars, std::vector<Glyph>& glyphs) {
    for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
      float x = 0, y = 0;
      stbtt_aligned_quad quad;
      // The pen restarts at zero for each glyph, so x comes back as the advance; the final 0 keeps
      // positions unrounded.
      stbtt_GetPackedQuad(chars.data(), AtlasSize, AtlasSize, i, &x, &y, &quad, 0);
      glyphs.push_back({{quad.x0, quad.y0}, {quad.x1, quad.y1}, {quad.s0, quad.t0}, {quad.s1, quad.t1}, x});
    }
  };
  convert(ascii, _ascii);
  convert(cyrillic, _cyrillic);
}

bool FontAtlas::Contains(char32_t codePoint) const {
  return (codePoint >= Ascii.first && codePoint < Ascii.first + static_cast<char32_t>(Ascii.count)) ||
         (codePoint >= Cyrillic.first && codePoint < Cyrillic.first + static_cast<char32_t>(Cyrillic.count));
}

const Glyph& FontAtlas::Find(char32_t codePoint) const {
  // U+0416 becomes index 22; a newline lies in neither range and gets '?', index 31 of the ASCII
  // table.
  if (codePoint >= Cyrillic.first && codePoint < Cyrillic.first + static_cast<char32_t>(Cyrillic.count))
    return _cyrillic[codePoint - Cyrillic.first];
  if (!Contains(codePoint)) codePoint = U'?';
  return _ascii[codePoint - Ascii.first];
}

}  // namespace Engine::Render

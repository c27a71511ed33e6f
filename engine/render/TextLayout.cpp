/*
 * Places text as textured quads in canvas space. Append decodes the string, has BreakLines split
 * it, finds the top of the block from the vertical alignment, then walks a pen along each line.
 * Font measures are scaled from the atlas's bake size to the style's size, the same way for
 * measuring and for placing, so wrapping and alignment agree with what is drawn.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Utf8.h"

namespace Engine::Render {
namespace {
void AppendQuad(std::vector<UiVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, float z,
                Color color) {
  // Glyph uvs run top down while canvas y runs up.
  const UiVertex bottomLeft{{min.x, min.y, z}, {uvMin.x, uvMax.y}, color};
  const UiVertex bottomRight{{max.x, min.y, z}, {uvMax.x, uvMax.y}, color};
  const UiVertex topRight{{max.x, max.y, z}, {uvMax.x, uvMin.y}, color};
  const UiVertex topLeft{{min.x, max.y, z}, {uvMin.x, uvMin.y}, color};
  // Both triangles run anticlockwise and share the diagonal from bottom left to top right.
  out.insert(out.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}
}  // namespace

float TextLayout::LineWidth(std::u32string_view line, float fontSize) const {
  const float scale = fontSize / FontAtlas::BakeSize;
  float width = 0;
  for (char32_t c : line) width += _font.Find(c).advance;
  return width * scale;
}

std::vector<std::u32string> TextLayout::BreakLines(const std::u32string& text, float maxWidth, float fontSize,
                                                   bool wrap) const {
  // Starts with one empty line, so back() is valid from the first word on and empty text still
  // counts as a line.
  std::vector<std::u32string> lines{{}};
  std::u32string word;
  auto placeWord = [&] {
    std::u32string& line = lines.back();
    // Spaces are put back between words, so a run of them inside a line is kept; those at the
    // start of a line vanish, because an empty line takes the word alone.
    const std::u32string joined = line.empty() ? word : line + U' ' + word;
    // A word wider than the limit is not split: on an empty line it is placed whole and sticks
    // out. After push_back the reference to the old line may dangle, so it must not be used past
    // that point.
    if (wrap && !line.empty() && LineWidth(joined, fontSize) > maxWidth)
      lines.push_back(word);
    else
      line = joined;
    word.clear();
  };
  for (char32_t c : text) {
    if (c == U'\n') {
      // The word before the break belongs to the old line and must be placed before the new one is
      // opened.
      placeWord();
      lines.emplace_back();
    } else if (c == U' ') {
      placeWord();
    } else {
      word.push_back(c);
    }
  }
  placeWord();
  return lines;
}

void TextLayout::Append(std::string_view text, const TextRect& rect, const TextStyle& style,
                        std::vector<UiVertex>& out) const {
  const float scale = style.fontSize / FontAtlas::BakeSize;
  const float lineHeight = _font.LineHeight() * scale;
  const std::vector<std::u32string> lines = BreakLines(Utf8::Decode(text), rect.width, style.fontSize, style.wrap);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = rect.y + rect.height;  // top of the first line
  // With a rectangle 100 high and a block of 60, the top moves down by 20. A block taller than the
  // rectangle gives a negative difference and spills over equally at both ends.
  if (style.vertical == VerticalAlign::Middle) top -= (rect.height - blockHeight) / 2;
  if (style.vertical == VerticalAlign::Bottom) top -= rect.height - blockHeight;

  for (const std::u32string& line : lines) {
    const float width = LineWidth(line, style.fontSize);
    float penX = rect.x;
    if (style.horizontal == HorizontalAlign::Center) penX += (rect.width - width) / 2;
    if (style.horizontal == HorizontalAlign::Right) penX += rect.width - width;
    const float baseline = top - _font.Ascent() * scale;
    for (char32_t c : line) {
      const Glyph& glyph = _font.Find(c);
      // A glyph without width, such as a blank, draws nothing but still moves the pen.
      if (glyph.max.x > glyph.min.x) {
        // Glyph boxes measure y downwards from the baseline, so the glyph's max.y gives the quad's
        // lower edge.
        const Vector2 min{penX + glyph.min.x * scale, baseline - glyph.max.y * scale};
        const Vector2 max{penX + glyph.max.x * scale, baseline - glyph.min.y * scale};
        AppendQuad(out, min, max, glyph.uvMin, glyph.uvMax, style.z, style.color);
      }
      penX += glyph.advance * scale;
    }
    top -= lineHeight;
  }
}

}  // namespace Engine::Render

#pragma once
// Lays a UTF-8 string out inside a rectangle of a canvas with the font atlas:
// line breaks, word wrap, nine-way alignment. Canvas space has y up.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontAtlas.h"

namespace Engine::Render {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 32;  // canvas units from ascent to descent
  Color color;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  float z = 0;
};

struct TextRect {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size
};

class TextLayout {
 public:
  explicit TextLayout(const FontAtlas& font) : _font(font) {}

  // Appends two triangles per visible glyph.
  void Append(std::string_view text, const TextRect& rect, const TextStyle& style, std::vector<UiVertex>& out) const;
  // Width of one line of text at a font size.
  float LineWidth(std::u32string_view line, float fontSize) const;

 private:
  std::vector<std::u32string> BreakLines(const std::u32string& text, float maxWidth, float fontSize, bool wrap) const;

  const FontAtlas& _font;
};

}  // namespace Engine::Render

#pragma once
// A text label: a UTF-8 string in a size, a colour and an alignment inside
// the element's rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  // Long lines break at spaces to stay inside the rectangle's width.
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }

 private:
  std::string _text;
  int _fontSize = 14;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
};

}  // namespace Engine::UI

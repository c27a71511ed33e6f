#pragma once
// A filled shape: a plain or rounded rectangle, a circle, a plus or an arrow
// (pointing up), optionally only partly filled, as health bars and timers are.
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Plus, Arrow };
enum class ImageType { Simple, Filled };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  ImageShape Shape() const { return _shape; }
  void SetShape(ImageShape shape) { _shape = shape; }
  // Of a rounded rectangle, in the element's units.
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  // The share drawn, 0 to 1; it matters for filled images only.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

 private:
  ImageShape _shape = ImageShape::Rectangle;
  float _cornerRadius = 10;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  float _fillAmount = 1;
};

}  // namespace Engine::UI

#include "engine/render/CanvasTessellator.h"

#include <algorithm>

#include "engine/render/ShapeTessellator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::Render {
namespace {
// From the element's own units to where its corners are drawn.
struct CornerMap {
  Vector3 origin, right, up;  // right and up per element unit
  Vector3 operator()(Vector2 p) const { return origin + right * p.x + up * p.y; }
};

CornerMap MapCorners(const UI::GraphicDrawItem& item, Vector2 size) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = item.worldCorners;
  return {bottomLeft, (bottomRight - bottomLeft) / std::max(size.x, 1e-6f), (topLeft - bottomLeft) / std::max(size.y, 1e-6f)};
}

TextStyle StyleOf(const UI::Text& text, Color color) {
  TextStyle style;
  style.fontSize = static_cast<float>(text.FontSize());
  style.color = color;
  style.wrap = text.Wrap();
  // Anchors list the rows top to bottom, each from left to right.
  const int anchor = static_cast<int>(text.Alignment());
  style.horizontal = static_cast<HorizontalAlign>(anchor % 3);
  style.vertical = static_cast<VerticalAlign>(anchor / 3);
  return style;
}
}  // namespace

UiLayer CanvasTessellator::Tessellate(const UI::CanvasDrawList& canvas) const {
  UiLayer layer;
  for (const UI::GraphicDrawItem& item : canvas.items) AppendItem(item, layer.vertices);
  return layer;
}

void CanvasTessellator::AppendItem(const UI::GraphicDrawItem& item, std::vector<UiVertex>& out) const {
  if (item.color.a <= 0) return;
  const Rect rect = item.graphic->rectTransform().GetRect();
  const Vector2 size = rect.Size();
  const CornerMap place = MapCorners(item, size);

  if (const auto* image = dynamic_cast<const UI::Image*>(item.graphic)) {
    std::vector<ConvexPolygon> shape = ShapeTessellator::Shape(image->Shape(), size, image->CornerRadius());
    if (image->Type() == UI::ImageType::Filled)
      shape = ShapeTessellator::Fill(shape, image->GetFillMethod(), image->FillAmount(), size);
    for (Vector2 p : ShapeTessellator::Triangles(shape)) out.push_back({place(p), {-1, -1}, item.color});
  } else if (const auto* text = dynamic_cast<const UI::Text*>(item.graphic)) {
    const size_t first = out.size();
    _text.Append(text->GetText(), {0, 0, size.x, size.y}, StyleOf(*text, item.color), out);
    for (size_t i = first; i < out.size(); ++i) {
      const Vector3 local = out[i].position;
      out[i].position = place({local.x, local.y});
    }
  }
}

}  // namespace Engine::Render

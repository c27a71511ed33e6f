/*
 * Turns each drawn graphic into triangles in two stages: an outline in the element's own units,
 * cached by the graphic's address, then a placing of that outline on the item's world corners.
 * Describe reduces a graphic to a Source, and AppendItem lays out again only when that Source
 * differs from the cached one. EndFrame belongs after all the canvases of a frame, because it
 * drops the outlines that no Tessellate call has used since the last EndFrame.
 */
#include "engine/render/CanvasTessellator.h"

#include <algorithm>

#include "engine/render/ShapeTessellator.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Render {
namespace {
// From the element's own units to where its corners are drawn.
struct CornerMap {
  Vector3 origin, right, up;  // right and up per element unit
  Vector3 operator()(Vector2 p) const { return origin + right * p.x + up * p.y; }
};

// Divides the element's world edges by its size, so a 200-unit-wide element whose bottom edge is 4
// world units long gets 0.02 per unit. The floor keeps a zero size from dividing by zero.
CornerMap MapCorners(const UI::GraphicDrawItem& item, Vector2 size) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = item.worldCorners;
  return {bottomLeft, (bottomRight - bottomLeft) / std::max(size.x, 1e-6f), (topLeft - bottomLeft) / std::max(size.y, 1e-6f)};
}

TextStyle StyleOf(int fontSize, bool wrap, UI::TextAnchor alignment) {
  TextStyle style;
  style.fontSize = static_cast<float>(fontSize);
  style.wrap = wrap;
  // Anchors list the rows top to bottom, each from left to right.
  const int anchor = static_cast<int>(alignment);
  // Anchor 5, for example, gives column 2 and row 1, so both alignment enums must keep this order.
  style.horizontal = static_cast<HorizontalAlign>(anchor % 3);
  style.vertical = static_cast<VerticalAlign>(anchor / 3);
  return style;
}
}  // namespace

UiLayer CanvasTessellator::Tessellate(const UI::CanvasDrawList& canvas) {
  UiLayer layer;
  for (const UI::GraphicDrawItem& item : canvas.items) AppendItem(item, layer.vertices);
  return layer;
}

void CanvasTessellator::EndFrame() {
  // The comparison must precede the increment: outlines drawn in this frame carry its number.
  std::erase_if(_outlines, [&](const auto& entry) { return entry.second.lastDrawn != _frame; });
  ++_frame;
  _laidOutInLastFrame = _laidOut;
  _laidOut = 0;
}

bool CanvasTessellator::Describe(const UI::Graphic& graphic, Vector2 size, Source& source) {
  // Whatever the other kind of graphic uses stays at its default, so that sources compare by what matters.
  std::string storage = std::move(source.text);
  // A moved-from string has unspecified contents; clearing makes it empty, so old text cannot
  // reach the comparison.
  storage.clear();
  source = Source{.size = size, .text = std::move(storage)};
  if (const auto* image = dynamic_cast<const UI::Image*>(&graphic)) {
    source.shape = image->Shape();
    source.cornerRadius = image->CornerRadius();
    source.type = image->Type();
    source.fillMethod = image->GetFillMethod();
    source.fillAmount = image->FillAmount();
    return true;
  }
  if (const auto* text = dynamic_cast<const UI::Text*>(&graphic)) {
    source.isText = true;
    source.text.assign(text->GetText());
    source.fontSize = text->FontSize();
    source.alignment = text->Alignment();
    source.wrap = text->Wrap();
    return true;
  }
  return false;
}

void CanvasTessellator::LayOut(const Source& source, std::vector<UiVertex>& local) const {
  local.clear();
  if (source.isText) {
    _text.Append(source.text, {0, 0, source.size.x, source.size.y}, StyleOf(source.fontSize, source.wrap, source.alignment),
                 local);
    return;
  }
  std::vector<ConvexPolygon> shape = ShapeTessellator::Shape(source.shape, source.size, source.cornerRadius);
  if (source.type == UI::ImageType::Filled)
    shape = ShapeTessellator::Fill(shape, source.fillMethod, source.fillAmount, source.size);
  for (Vector2 p : ShapeTessellator::Triangles(shape)) local.push_back({{p.x, p.y, 0}, {-1, -1}, Color()});
}

void CanvasTessellator::AppendItem(const UI::GraphicDrawItem& item, std::vector<UiVertex>& out) {
  // An invisible item is not marked as drawn, so its outline goes at EndFrame and is laid out anew
  // later.
  if (item.color.a <= 0) return;
  const Vector2 size = item.graphic->rectTransform().GetRect().Size();
  if (!Describe(*item.graphic, size, _described)) return;
  auto [entry, fresh] = _outlines.try_emplace(item.graphic);
  Outline& outline = entry->second;
  // A fresh outline holds a default Source, which could equal the description without ever having
  // been laid out.
  if (fresh || !(outline.source == _described)) {
    outline.source = _described;
    LayOut(outline.source, outline.local);
    ++_laidOut;
  }
  outline.lastDrawn = _frame;
  const CornerMap place = MapCorners(item, size);
  for (const UiVertex& vertex : outline.local)
    out.push_back({place({vertex.position.x, vertex.position.y}), vertex.uv, item.color});
}

}  // namespace Engine::Render

#pragma once
// Turns the interface's collected canvases into canvas triangles: images by
// shape and fill, texts through the font atlas, each laid out in the
// element's own units and placed on its world corners.
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasDrawList.h"

namespace Engine::Render {

class CanvasTessellator {
 public:
  explicit CanvasTessellator(const FontAtlas& font) : _text(font) {}

  // Vertices in world space for canvases seen through a camera, in screen
  // pixels for overlays; `transform` is left to the caller.
  UiLayer Tessellate(const UI::CanvasDrawList& canvas) const;

 private:
  void AppendItem(const UI::GraphicDrawItem& item, std::vector<UiVertex>& out) const;

  TextLayout _text;
};

}  // namespace Engine::Render

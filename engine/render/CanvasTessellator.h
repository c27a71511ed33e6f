#pragma once
// Turns the interface's collected canvases into canvas triangles: images by
// shape and fill, texts through the font atlas, each laid out in the
// element's own units and placed on its world corners. A graphic's outline is
// kept from frame to frame and laid out again only when what it is made from
// changes (its size, shape, fill, text...); moving or recolouring it only
// places the kept outline again. Outlines of graphics not drawn in a frame go.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::Render {

class CanvasTessellator {
 public:
  explicit CanvasTessellator(const FontAtlas& font) : _text(font) {}

  // Vertices in world space for canvases seen through a camera, in screen
  // pixels for overlays; `transform` is left to the caller.
  UiLayer Tessellate(const UI::CanvasDrawList& canvas);
  // Ends a frame: forgets the outlines of graphics not drawn in it.
  void EndFrame();
  // Graphics laid out anew in the frame the last EndFrame ended.
  int LaidOutInLastFrame() const { return _laidOutInLastFrame; }

 private:
  // What an outline is made from; equal sources make equal outlines.
  struct Source {
    Vector2 size;
    bool isText = false;
    UI::ImageShape shape = UI::ImageShape::Rectangle;
    float cornerRadius = 0;
    UI::ImageType type = UI::ImageType::Simple;
    UI::FillMethod fillMethod = UI::FillMethod::Horizontal;
    float fillAmount = 0;
    std::string text;
    int fontSize = 0;
    UI::TextAnchor alignment = UI::TextAnchor::UpperLeft;
    bool wrap = false;
    bool operator==(const Source&) const = default;
  };
  struct Outline {
    Source source;
    std::vector<UiVertex> local;  // in the element's units; colours are set when placed
    std::uint64_t lastDrawn = 0;
  };

  static bool Describe(const UI::Graphic& graphic, Vector2 size, Source& source);
  void LayOut(const Source& source, std::vector<UiVertex>& local) const;
  void AppendItem(const UI::GraphicDrawItem& item, std::vector<UiVertex>& out);

  TextLayout _text;
  std::unordered_map<const UI::Graphic*, Outline> _outlines;
  Source _described;  // this item's source, reused so that its text keeps its storage
  std::uint64_t _frame = 0;
  int _laidOut = 0;
  int _laidOutInLastFrame = 0;
};

}  // namespace Engine::Render

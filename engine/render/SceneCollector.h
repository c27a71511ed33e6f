#pragma once
// Fills a frame's draw list from the loaded scenes: the main camera's view,
// the mesh renderers and particle effects it can see, and every canvas.
#include "engine/render/CanvasTessellator.h"
#include "engine/render/DrawList.h"

namespace Engine::Render {

class SceneCollector {
 public:
  explicit SceneCollector(const FontAtlas& font) : _canvases(font) {}

  // `width` and `height` are the drawing target's pixels, which overlays use.
  void Collect(DrawList& list, int width, int height);
  const CanvasTessellator& Canvases() const { return _canvases; }

 private:
  void CollectCamera(DrawList& list) const;
  static void CollectMeshes(DrawList& list);
  static void CollectParticles(DrawList& list);
  void CollectCanvases(DrawList& list, int width, int height);

  CanvasTessellator _canvases;
};

}  // namespace Engine::Render

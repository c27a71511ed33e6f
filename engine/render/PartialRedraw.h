#pragma once
// Draws each frame into a framebuffer that keeps its pixels from frame to
// frame, only over the part of the screen where the new list differs from the
// one drawn last: the whole list goes through the renderer, cut to that part
// (or to each of two parts), so the picture is the one a whole draw would give.
#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"

namespace Engine::Render {

class PartialRedraw {
 public:
  explicit PartialRedraw(Renderer& renderer) : _renderer(renderer) {}

  // Into the bound framebuffer, which holds what the last call drew (unless
  // forgotten since). Returns the parts drawn: none when nothing changed.
  ScreenParts Draw(const DrawList& list, int width, int height);
  // The framebuffer's pixels are lost: the next frame is drawn whole.
  void Forget() { _shownValid = false; }

 private:
  Renderer& _renderer;
  DrawnFrame _shown;
  DrawnFrame _next;
  bool _shownValid = false;
};

}  // namespace Engine::Render

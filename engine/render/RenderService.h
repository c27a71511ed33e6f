#pragma once
// Draws the loaded scenes at the frame's render step, into the target the
// host attached (nothing is drawn while none is: headless runs). The renderer
// lives only while a target, and so a GL context, is attached. A frame that
// would draw exactly what the target already shows (an idle board) is not
// drawn again: the target keeps its pixels, and a window need not present.
#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCollector.h"

namespace Engine {
class Runtime;
}

namespace Engine::Render {

class RenderService {
 public:
  explicit RenderService(Runtime& runtime);
  ~RenderService();
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  // With its context current; throws std::runtime_error when the font is
  // missing. Detach before the context goes.
  void Attach(RenderTarget& target);
  void Detach();
  bool IsAttached() const { return _target != nullptr; }
  // Collects one frame now, and draws it unless the target already shows it.
  void DrawFrame();
  // Draws the frame last collected again, whatever the target shows (a
  // window's back buffer is undefined after a swap). Only within the frame
  // that collected it: its meshes live until that frame's end.
  void Redraw();
  // The target's pixels are lost (a window exposed again): the next frame is drawn.
  void Invalidate() { _shown.reset(); }
  // Whether the last DrawFrame drew, rather than left the target as it was.
  bool LastFrameDrawn() const { return _lastFrameDrawn; }
  const DrawList& LastDrawList() const { return _list; }
  // The GL draw calls of the last frame (0 before any, and for a frame not drawn).
  int LastFrameDrawCalls() const { return _renderer && _lastFrameDrawn ? _renderer->LastDrawCalls() : 0; }

 private:
  // What the target shows: the list last drawn into it, at its size.
  struct Shown {
    DrawList list;
    int width = 0;
    int height = 0;
  };

  RenderTarget* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<SceneCollector> _collector;
  DrawList _list;
  std::optional<Shown> _shown;
  bool _lastFrameDrawn = false;
};

}  // namespace Engine::Render

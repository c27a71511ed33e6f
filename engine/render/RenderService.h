#pragma once
// Draws the loaded scenes at the frame's render step, into the target the
// host attached (nothing is drawn while none is: headless runs). The renderer
// lives only while a target, and so a GL context, is attached. Targets keep
// their pixels from frame to frame, so each frame is drawn only over the part
// of the screen that changed since the last; a frame that would draw exactly
// what the target already shows (an idle board) is not drawn at all, and a
// window need not present it.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/PartialRedraw.h"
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
  // Collects one frame now, and draws what changed of it.
  void DrawFrame();
  // The target's pixels are lost: the next frame is drawn whole.
  void Invalidate() {
    if (_redraw) _redraw->Forget();
  }
  // Whether the last DrawFrame drew, rather than left the target as it was.
  bool LastFrameDrawn() const { return !_lastParts.Empty(); }
  // The parts of the screen the last DrawFrame drew.
  const ScreenParts& LastFrameParts() const { return _lastParts; }
  const DrawList& LastDrawList() const { return _list; }
  // The GL draw calls of the last frame (0 before any, and for a frame not drawn).
  int LastFrameDrawCalls() const { return _renderer && LastFrameDrawn() ? _renderer->LastDrawCalls() : 0; }

 private:
  RenderTarget* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<SceneCollector> _collector;
  std::unique_ptr<PartialRedraw> _redraw;
  DrawList _list;
  ScreenParts _lastParts;
};

}  // namespace Engine::Render

#pragma once
// Draws the loaded scenes at the frame's render step, into the target the
// host attached (nothing is drawn while none is: headless runs). The renderer
// lives only while a target, and so a GL context, is attached.
#include <memory>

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
  // Collects and draws one frame now.
  void DrawFrame();
  const DrawList& LastDrawList() const { return _list; }
  // The GL draw calls of the last frame drawn (0 before any).
  int LastFrameDrawCalls() const { return _renderer ? _renderer->LastDrawCalls() : 0; }

 private:
  RenderTarget* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<SceneCollector> _collector;
  DrawList _list;
};

}  // namespace Engine::Render

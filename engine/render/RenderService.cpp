/*
 * Draws on the runtime's render hook while attached: the collector fills the list, the redraw
 * draws what changed, and the target is told of each part drawn. Attach builds the three helpers
 * and Detach drops them.
 */
#include "engine/render/RenderService.h"

#include "engine/core/Runtime.h"

namespace Engine::Render {

RenderService::RenderService(Runtime& runtime) {
  runtime.Hooks().render.push_back([this] {
    if (IsAttached()) DrawFrame();
  });
}

RenderService::~RenderService() = default;

void RenderService::Attach(RenderTarget& target) {
  _renderer = std::make_unique<Renderer>();
  _redraw = std::make_unique<PartialRedraw>(*_renderer);
  _collector = std::make_unique<SceneCollector>(_renderer->Font());
  _target = &target;
}

void RenderService::Detach() {
  // The redraw refers to the renderer and the collector was built from its font, so the renderer
  // goes last.
  _collector.reset();
  _redraw.reset();
  _renderer.reset();
  _target = nullptr;
  _lastParts = {};
}

void RenderService::DrawFrame() {
  _target->BindTarget();
  const int width = _target->Width();
  const int height = _target->Height();
  _collector->Collect(_list, width, height);
  _lastParts = _redraw->Draw(_list, width, height);
  for (const ScreenRect& part : _lastParts.Rects()) _target->MarkDrawn(part);
}

}  // namespace Engine::Render

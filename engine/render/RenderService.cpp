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
  _collector = std::make_unique<SceneCollector>(_renderer->Font());
  _target = &target;
  Invalidate();
}

void RenderService::Detach() {
  _collector.reset();
  _renderer.reset();
  _target = nullptr;
}

void RenderService::DrawFrame() {
  _target->BindTarget();
  const int width = _target->Width();
  const int height = _target->Height();
  _collector->Collect(_list, width, height);
  _lastFrameDrawn = !(_shown && _shown->width == width && _shown->height == height && _shown->list == _list);
  if (_lastFrameDrawn) Redraw();
}

void RenderService::Redraw() {
  _target->BindTarget();
  const int width = _target->Width();
  const int height = _target->Height();
  _renderer->Draw(_list, width, height);
  if (!_shown) _shown.emplace();
  _shown->list = _list;
  _shown->width = width;
  _shown->height = height;
}

}  // namespace Engine::Render

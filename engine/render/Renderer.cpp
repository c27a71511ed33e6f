#include "engine/render/Renderer.h"

#include "engine/render/gpu/Gl.h"
#include "engine/render/gpu/MeshCache.h"
#include "engine/render/gpu/MeshPass.h"
#include "engine/render/gpu/ParticlePass.h"
#include "engine/render/gpu/UiPass.h"

namespace Engine::Render {

struct Renderer::Passes {
  explicit Passes(const FontAtlas& font) : ui(font) {}
  MeshCache meshes;
  MeshPass lit;
  ParticlePass particles;
  UiPass ui;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>(_font)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_CULL_FACE);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
  glClearStencil(0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  _lastDrawCalls = _passes->lit.Draw(list, _passes->meshes);
  _lastDrawCalls += _passes->ui.DrawWorld(list);
  _lastDrawCalls += _passes->particles.Draw(list);
  _lastDrawCalls += _passes->ui.DrawScreen(list);
  _passes->meshes.EndFrame();
}

}  // namespace Engine::Render

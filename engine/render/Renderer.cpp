/*
 * Draws a draw list into the bound framebuffer, once for each part of the screen handed in.
 * Prepare lets the lit pass work out the list's geometry through the mesh cache; DrawPrepared then
 * clears each part, runs the passes over it and adds up their draw calls. DrawPrepared rests on
 * the last Prepare, so both must be given the same list.
 */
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

// The font is a member declared ahead of the passes, so it is built by the time the interface pass
// is given it.
Renderer::Renderer() : _passes(std::make_unique<Passes>(_font)) {}

// Defaulted here, where Passes is complete, since unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, int width, int height) {
  Prepare(list);
  DrawPrepared(list, width, height, ScreenParts::One(ScreenRect::Whole(width, height)));
}

void Renderer::Prepare(const DrawList& list) { _passes->lit.Prepare(list, _passes->meshes); }

const std::vector<Sphere>& Renderer::MeshReach() const { return _passes->lit.Reach(); }

const std::vector<Sphere>& Renderer::MeshShadowReach() const { return _passes->lit.ShadowsReach(); }

const std::vector<std::uint64_t>& Renderer::MeshGeometries() const { return _passes->lit.Geometries(); }

const std::vector<std::uint64_t>& Renderer::OpaqueOrder() const { return _passes->lit.OpaqueOrder(); }

void Renderer::DrawPrepared(const DrawList& list, int width, int height, const ScreenParts& parts) {
  glViewport(0, 0, width, height);
  // The scissor bounds the clear as well as every pass.
  glEnable(GL_SCISSOR_TEST);
  _lastDrawCalls = 0;
  for (const ScreenRect& area : parts.Rects()) {
    glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
    glDisable(GL_CULL_FACE);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
    glClearStencil(0);
    // glClear obeys the depth mask: with depth writes left off, the old depths would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _lastDrawCalls += _passes->lit.Draw(list, _passes->meshes);
    _lastDrawCalls += _passes->ui.DrawWorld(list);
    _lastDrawCalls += _passes->particles.Draw(list);
    _lastDrawCalls += _passes->ui.DrawScreen(list);
  }
  // Once per frame rather than per part, so the cache counts age in frames.
  _passes->meshes.EndFrame();
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Render

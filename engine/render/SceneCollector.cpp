/*
 * Rebuilds a draw list from the current runtime's scenes whenever Collect is called. The list is
 * cleared first, then the camera, meshes, particles and canvases are added, in the order their
 * sources give them. Canvases go through a tessellator that lives on between frames and is told
 * when a frame's canvases are done.
 */
#include "engine/render/SceneCollector.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderScene.h"
#include "engine/graphics/Renderer.h"

namespace Engine::Render {

void SceneCollector::Collect(DrawList& list, int width, int height) {
  list.Clear();
  CollectCamera(list);
  CollectMeshes(list);
  CollectParticles(list);
  CollectCanvases(list, width, height);
}

void SceneCollector::CollectCamera(DrawList& list) const {
  const Camera* camera = Camera::Main();
  // With no main camera the view, projection and clear colour stay as Clear left them; the rest is
  // still collected.
  if (camera == nullptr) return;
  list.view = camera->ViewMatrix();
  list.projection = camera->ProjectionMatrix();
  list.clearColor = camera->BackgroundColor();
}

void SceneCollector::CollectMeshes(DrawList& list) {
  for (const MeshDraw& draw : RenderScene::Meshes(Runtime::Current())) {
    // Each draw must carry a mesh, a material and a renderer, as all three are dereferenced here.
    const Material& material = *draw.material;
    list.meshes.push_back({draw.mesh, draw.subMesh, draw.localToWorld, material.Color(), draw.renderer->CastShadows(),
                           material.EmissionColor(), material.Unlit(), draw.mesh->Id(), draw.mesh->Version()});
  }
}

void SceneCollector::CollectParticles(DrawList& list) {
  for (const ParticleDraw& particle : RenderScene::Particles(Runtime::Current()))
    list.particles.push_back({particle.position, particle.size, particle.color});
}

void SceneCollector::CollectCanvases(DrawList& list, int width, int height) {
  // Puts canvas units on pixels: on a target 800 wide, x = 0 lands on the left edge and x = 800 on
  // the right.
  const Matrix4x4 pixelsToClip =
      Matrix4x4::Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1000, 1000);
  for (const UI::CanvasDrawList& canvas : UI::CollectCanvasDrawLists()) {
    UiLayer layer = _canvases.Tessellate(canvas);
    // A canvas without a camera lies over the screen and gets the pixel transform; one with a
    // camera keeps the transform its layer came with.
    if (canvas.camera == nullptr) {
      layer.transform = pixelsToClip;
      list.screenCanvases.push_back(std::move(layer));
    } else {
      list.worldCanvases.push_back(std::move(layer));
    }
  }
  _canvases.EndFrame();
}

}  // namespace Engine::Render

/*
 * Flattens the listed renderers and particle effects into plain draw entries, skipping those that
 * are disabled, not found by search or have nothing to show. Both methods only read the components
 * and build a new list on each call. Mesh entries hold raw pointers and keep nothing alive.
 */
#include "engine/graphics/RenderScene.h"

#include "engine/core/ComponentList.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

std::vector<MeshDraw> RenderScene::Meshes(Runtime& runtime) {
  std::vector<MeshDraw> draws;
  for (const Renderer* renderer : runtime.Service<ComponentList<Renderer>>().InSearchOrder()) {
    const Mesh* mesh = renderer->SharedMesh().get();
    if (!renderer->Enabled() || mesh == nullptr || !runtime.IsFoundBySearch(*renderer)) continue;
    const Matrix4x4 placement = renderer->transform().LocalToWorldMatrix();
    const auto& materials = renderer->SharedMaterials();
    // A sub-mesh without a material slot is not drawn, nor a slot without a sub-mesh.
    for (int subMesh = 0; subMesh < mesh->SubMeshCount() && subMesh < static_cast<int>(materials.size()); ++subMesh) {
      // Skipping leaves later pairs in place: materials A, null, C on three filled sub-meshes give
      // draws for 0 and 2.
      const Material* material = materials[static_cast<size_t>(subMesh)].get();
      if (material != nullptr && !mesh->Triangles(subMesh).empty())
        draws.push_back({renderer, mesh, subMesh, material, placement});
    }
  }
  return draws;
}

std::vector<ParticleDraw> RenderScene::Particles(Runtime& runtime) {
  std::vector<ParticleDraw> draws;
  for (const ParticleEffect* effect : runtime.Service<ComponentList<ParticleEffect>>().InSearchOrder()) {
    // A disabled effect is hidden here and not simulated either, so its particles reappear where
    // they stopped.
    if (!effect->Enabled() || effect->Particles().empty() || !runtime.IsFoundBySearch(*effect)) continue;
    for (const auto& particle : effect->Particles())
      draws.push_back({particle.position, effect->size, effect->ColorOf(particle)});
  }
  return draws;
}

}  // namespace Engine

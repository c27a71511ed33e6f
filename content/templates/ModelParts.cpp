#include "content/templates/ModelParts.h"

#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Content::Templates {
namespace {

template <class RendererKind>
Engine::GameObject* MakePart(Engine::Transform& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                             Engine::Color color, const PartPlacement& placement) {
  Engine::GameObject* part = Engine::Runtime::Current().CreateObject(name, &parent);
  part->transform().SetLocalPosition(placement.position);
  part->transform().SetLocalEulerAngles(placement.euler);
  part->transform().SetLocalScale(placement.scale);
  auto* renderer = part->AddComponent<RendererKind>();
  renderer->SetSharedMesh(std::move(mesh));
  renderer->SetSharedMaterial(Engine::Material::Create(name, color));
  return part;
}

}  // namespace

Engine::GameObject* Part(Engine::Transform& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                         Engine::Color color, const PartPlacement& placement) {
  return MakePart<Engine::MeshRenderer>(parent, name, std::move(mesh), color, placement);
}

Engine::GameObject* BodyPart(Engine::Transform& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                             Engine::Color color, const PartPlacement& placement) {
  return MakePart<Engine::SkinnedMeshRenderer>(parent, name, std::move(mesh), color, placement);
}

}  // namespace Content::Templates

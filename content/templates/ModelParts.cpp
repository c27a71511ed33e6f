/*
 * Makes the child objects that models are assembled from, and keeps their meshes and materials in
 * caches that live as long as the program. A shape function looks its mesh up by kind and
 * parameters and builds it only when it is new. The part functions then create the object, place
 * it under its parent and give it that mesh with a material shared by name and colour. As the
 * caches hand out the same objects again and again, a caller must not alter what it gets.
 */
#include "content/templates/ModelParts.h"

#include <bit>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Content::Templates {
namespace {

// The shape's kind and its parameters (unused ones zero).
using ShapeKey = std::tuple<int, float, float, float, int, int>;
enum ShapeKind { BoxShape, SphereShape, CylinderShape, CapsuleShape, ConeShape };

// Each shape function passes a lambda of its own type, so each gets its own instantiation and its
// own map; the kind in the key would still keep shapes apart if they shared one. The build runs
// only for a missing key and before this returns, so it may capture the caller's arguments by
// reference.
template <class Build>
std::shared_ptr<const Engine::Mesh> Shared(const ShapeKey& key, Build build) {
  static std::map<ShapeKey, std::shared_ptr<const Engine::Mesh>> built;
  auto found = built.find(key);
  if (found == built.end()) found = built.emplace(key, build()).first;
  return found->second;
}

// A part's look: its colour's exact bits and its name.
using LookKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::string>;

// Parts of one name and colour look the same in every copy of every template,
// so they share one material. Nothing changes a part's shared material in
// place: a part that changes its look (a death, a fade) is given another
// material or takes a copy of its own.
std::shared_ptr<Engine::Material> SharedLook(const std::string& name, Engine::Color color) {
  static std::map<LookKey, std::shared_ptr<Engine::Material>> made;
  // Comparing bits rather than floats gives a strict order for whatever the channels hold, even
  // NaN, which would upset a map keyed by floats. Colours that differ in the last bit get separate
  // materials.
  LookKey key{std::bit_cast<std::uint32_t>(color.r), std::bit_cast<std::uint32_t>(color.g),
              std::bit_cast<std::uint32_t>(color.b), std::bit_cast<std::uint32_t>(color.a), name};
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(std::move(key), Engine::Material::Create(name, color)).first;
  return found->second;
}

// The renderer's type is the only difference between a prop and a body part; placement is relative
// to the parent.
template <class RendererKind>
Engine::GameObject* MakePart(Engine::Transform& parent, const std::string& name, std::shared_ptr<const Engine::Mesh> mesh,
                             Engine::Color color, const PartPlacement& placement) {
  Engine::GameObject* part = Engine::Runtime::Current().CreateObject(name, &parent);
  part->transform().SetLocalPosition(placement.position);
  part->transform().SetLocalEulerAngles(placement.euler);
  part->transform().SetLocalScale(placement.scale);
  auto* renderer = part->AddComponent<RendererKind>();
  renderer->SetSharedMesh(std::move(mesh));
  renderer->SetSharedMaterial(SharedLook(name, color));
  return part;
}

}  // namespace

namespace Shapes {
using Engine::MeshFactory;

std::shared_ptr<const Engine::Mesh> Box(Engine::Vector3 size) {
  return Shared({BoxShape, size.x, size.y, size.z, 0, 0}, [&] { return MeshFactory::Box(size); });
}
// Segments and rings are part of the key, so a coarse and a fine sphere of one radius remain two
// meshes.
std::shared_ptr<const Engine::Mesh> Sphere(float radius, int segments, int rings) {
  return Shared({SphereShape, radius, 0, 0, segments, rings}, [&] { return MeshFactory::Sphere(radius, segments, rings); });
}
std::shared_ptr<const Engine::Mesh> Cylinder(float radius, float height, int segments) {
  return Shared({CylinderShape, radius, height, 0, segments, 0},
                [&] { return MeshFactory::Cylinder(radius, height, segments); });
}
std::shared_ptr<const Engine::Mesh> Capsule(float radius, float height, int segments, int ringsPerCap) {
  return Shared({CapsuleShape, radius, height, 0, segments, ringsPerCap},
                [&] { return MeshFactory::Capsule(radius, height, segments, ringsPerCap); });
}
std::shared_ptr<const Engine::Mesh> Cone(float radius, float height, int segments) {
  return Shared({ConeShape, radius, height, 0, segments, 0}, [&] { return MeshFactory::Cone(radius, height, segments); });
}
}  // namespace Shapes

Engine::GameObject* Part(Engine::Transform& parent, const std::string& name, std::shared_ptr<const Engine::Mesh> mesh,
                         Engine::Color color, const PartPlacement& placement) {
  return MakePart<Engine::MeshRenderer>(parent, name, std::move(mesh), color, placement);
}

Engine::GameObject* BodyPart(Engine::Transform& parent, const std::string& name, std::shared_ptr<const Engine::Mesh> mesh,
                             Engine::Color color, const PartPlacement& placement) {
  // Arming a warrior collects the renderers of this kind for the death material, so a part made
  // with the other function keeps its look when the figure dies.
  return MakePart<Engine::SkinnedMeshRenderer>(parent, name, std::move(mesh), color, placement);
}

}  // namespace Content::Templates

#pragma once
// Builds the low-poly parts that the templates' models are made of: a child
// object drawing one procedural mesh in one colour.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Content::Templates {

struct PartPlacement {
  Engine::Vector3 position;
  Engine::Vector3 euler;
  Engine::Vector3 scale = Engine::Vector3::One();
};

// The shapes the templates' parts draw. Every copy of a template draws the
// same ones, so each is built once, on first use, and shared by every part
// that draws it from then on; a mesh is never changed once built.
namespace Shapes {
std::shared_ptr<const Engine::Mesh> Box(Engine::Vector3 size);
std::shared_ptr<const Engine::Mesh> Sphere(float radius, int segments, int rings);
std::shared_ptr<const Engine::Mesh> Cylinder(float radius, float height, int segments);
std::shared_ptr<const Engine::Mesh> Capsule(float radius, float height, int segments, int ringsPerCap);
std::shared_ptr<const Engine::Mesh> Cone(float radius, float height, int segments);
}  // namespace Shapes

Engine::GameObject* Part(Engine::Transform& parent, const std::string& name, std::shared_ptr<const Engine::Mesh> mesh,
                         Engine::Color color, const PartPlacement& placement);
// A part of a figure's own body rather than a prop it carries: drawn the same,
// but its renderer is the kind whose materials change when the figure dies.
Engine::GameObject* BodyPart(Engine::Transform& parent, const std::string& name, std::shared_ptr<const Engine::Mesh> mesh,
                             Engine::Color color, const PartPlacement& placement);

}  // namespace Content::Templates

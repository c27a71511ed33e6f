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

Engine::GameObject* Part(Engine::Transform& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                         Engine::Color color, const PartPlacement& placement);
// A part of a figure's own body rather than a prop it carries: drawn the same,
// but its renderer is the kind whose materials change when the figure dies.
Engine::GameObject* BodyPart(Engine::Transform& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                             Engine::Color color, const PartPlacement& placement);

}  // namespace Content::Templates

/*
 * Builds materials behind shared pointers and makes renamed copies of them.
 */
#include "engine/graphics/Material.h"

namespace Engine {

Material::Material(std::string name, Engine::Color color) : _name(std::move(name)), _color(color) {}

std::shared_ptr<Material> Material::Create(std::string name, Engine::Color color) {
  return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Instantiate() const {
  // Copies colour, emission and the unlit switch too; instantiating an instance adds the suffix a
  // second time.
  auto copy = std::make_shared<Material>(*this);
  copy->_name = _name + " (Instance)";
  return copy;
}

}  // namespace Engine

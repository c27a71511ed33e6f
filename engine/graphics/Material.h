#pragma once
// How a surface looks: a colour with alpha (below 1 is drawn see-through), an
// emission colour added on top, and an unlit switch for flat, glowing surfaces.
// Renderers share materials; a renderer's own instance is a copy.
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace Engine {

class Material {
 public:
  explicit Material(std::string name = "Material", Engine::Color color = Engine::Color::White());
  static std::shared_ptr<Material> Create(std::string name, Engine::Color color = Engine::Color::White());
  // A copy named "<name> (Instance)", for one renderer to change alone.
  std::shared_ptr<Material> Instantiate() const;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Engine::Color Color() const { return _color; }
  void SetColor(Engine::Color color) { _color = color; }
  Engine::Color EmissionColor() const { return _emission; }
  void SetEmissionColor(Engine::Color emission) { _emission = emission; }
  bool Unlit() const { return _unlit; }
  void SetUnlit(bool unlit) { _unlit = unlit; }
  bool IsTransparent() const { return _color.a < 1.0f; }

 private:
  std::string _name;
  Engine::Color _color;
  Engine::Color _emission = Engine::Color::Black();
  bool _unlit = false;
};

}  // namespace Engine

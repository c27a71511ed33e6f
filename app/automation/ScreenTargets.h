#pragma once
// Where on the screen a script's target is: a world point seen through the
// main camera, a board cell by its index, an interface element by its object
// name. A target the player could not touch there is a std::runtime_error
// whose text says why.
#include <string>

#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Automation {

class ScreenTargets {
 public:
  explicit ScreenTargets(Engine::Runtime& runtime) : _runtime(runtime) {}

  Engine::Vector2 WorldPoint(Engine::Vector3 world) const;
  Engine::Vector2 Cell(int index) const;
  // The centre of a visible, interactable element that nothing covers there.
  Engine::Vector2 Element(const std::string& name) const;

  // The first object of that name in the loaded scenes, preferring an active one.
  Engine::GameObject* FindObject(const std::string& name) const;

 private:
  static bool IsOnScreen(Engine::Vector2 point);

  Engine::Runtime& _runtime;
};

}  // namespace Automation

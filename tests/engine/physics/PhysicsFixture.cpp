/*
 * Sets up the physics tests' world, counts its fixed steps through an engine hook, and makes named
 * objects with one collider.
 */
#include "PhysicsFixture.h"

#include <algorithm>

namespace Testing {

void PhysicsFixture::SetUp() {
  EngineFixture::SetUp();
  World();  // the world's step runs before the counter below
  runtime->Hooks().fixedStep.emplace_back([this](float) { ++fixedSteps; });
}

// A frame need not hold exactly one fixed step, so frames run until the hook's counter reaches the
// target. The last frame may carry it past. With `steps` at zero or below no frame runs.
void PhysicsFixture::StepFixed(int steps) {
  const int target = fixedSteps + steps;
  while (fixedSteps < target) Step();
}

Engine::BoxCollider* PhysicsFixture::MakeBox(const std::string& name, Engine::Vector3 position, Engine::Vector3 size) {
  Engine::GameObject* object = Make(name);
  object->transform().SetPosition(position);
  auto* box = object->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

Engine::SphereCollider* PhysicsFixture::MakeSphere(const std::string& name, Engine::Vector3 position, float radius) {
  Engine::GameObject* object = Make(name);
  object->transform().SetPosition(position);
  auto* sphere = object->AddComponent<Engine::SphereCollider>();
  sphere->SetRadius(radius);
  return sphere;
}

size_t PhysicsFixture::Count(const std::string& line) const {
  return static_cast<size_t>(std::count(log.begin(), log.end(), line));
}

}  // namespace Testing

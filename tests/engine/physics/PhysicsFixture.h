#pragma once
// A headless engine with a physics world, fixed physics steps on demand, and
// helpers to build boxes and spheres.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

// Writes every trigger message and tick of its object into a shared log, as
// "<object> enter <other>", "<object> stay <other>", "<object> exit <other>", "<object> update".
class ContactRecorder : public Engine::Component {
 public:
  explicit ContactRecorder(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerEnter(Engine::Collider& other) override { Write("enter", other); }
  void OnTriggerStay(Engine::Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Engine::Collider& other) override { Write("exit", other); }
  void Update() override { _log.push_back(gameObject().Name() + " update"); }

 private:
  void Write(const char* what, Engine::Collider& other) {
    _log.push_back(gameObject().Name() + " " + what + " " + other.gameObject().Name());
  }
  std::vector<std::string>& _log;
};

class PhysicsFixture : public EngineFixture {
 protected:
  void SetUp() override;
  // Runs frames until `steps` more fixed steps have happened.
  void StepFixed(int steps = 1);
  Engine::BoxCollider* MakeBox(const std::string& name, Engine::Vector3 position,
                               Engine::Vector3 size = Engine::Vector3::One());
  Engine::SphereCollider* MakeSphere(const std::string& name, Engine::Vector3 position, float radius = 0.5f);
  Engine::PhysicsWorld& World() { return runtime->Service<Engine::PhysicsWorld>(); }
  // How often each message appears in the log.
  size_t Count(const std::string& line) const;

  std::vector<std::string> log;
  int fixedSteps = 0;
};

}  // namespace Testing

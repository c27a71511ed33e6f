#pragma once
// Turns the castle's model into loose parts: each drawn piece gets a convex
// collider and a body that hangs still until it is let go, and then leaves the
// castle's hierarchy and falls under gravity with a small random push.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

namespace Vantor::Fight {

class CastleRigidbodyHandler : public Engine::Component {
 public:
  // Heavy enough that nothing in the battle shifts a part before it is let go.
  static constexpr float PartMass = 100000.0f;

  // Scene data.
  float _pushForce = 0.01f;
  int _partsToPushInProgress = 3;
  Engine::Vector2 _xDirectionRange;  // (min, max)
  Engine::Vector2 _zDirectionRange;  // (min, max)

  void Awake() override;

  // Lets go of `_partsToPushInProgress` parts; each release shifts the list, so
  // with 3 the parts that stood at 0, 2 and 4 fall.
  void PushCoupleParts();
  // Lets go of every part still held; the list keeps them.
  void PushAllRemainRigidbodies();

  // The parts not yet let go by PushCoupleParts, in the order they were made.
  const std::vector<Engine::Ref<Engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

 private:
  void Release(Engine::Rigidbody& body) const;

  std::vector<Engine::Ref<Engine::Rigidbody>> _rigidbodies;
};

}  // namespace Vantor::Fight

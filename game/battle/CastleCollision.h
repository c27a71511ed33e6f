#pragma once
// The castle's trigger zone: a defender standing in it swings while the castle
// stands and cheers once it has fallen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor::Fight {

class Castle;

class CastleCollision : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<Castle> _castle;

  void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Vantor::Fight

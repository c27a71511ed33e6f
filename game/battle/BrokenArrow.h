#pragma once
// What is left where an arrow struck a combatant: it fades and goes away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/SetterColor.h"

namespace Vantor::Fight {

// Marks the pieces a broken arrow is made of.
class ArrowSegment : public Engine::Component {};

class BrokenArrow : public Engine::Component {
 public:
  // Scene data.
  SetterColor _setterColor;
  std::vector<Engine::Ref<ArrowSegment>> _arrowSegments;
  float _lifeTime = 0;

  void OnEnable() override;
};

}  // namespace Vantor::Fight

#pragma once
// Lets the window slow down while its scene stands still without input: a
// scene that shows nothing urgent (the board, not the battle) holds one.
#include "engine/core/Component.h"

class IdleFrameRateSetting : public Engine::Component {
 public:
  int _idleFrameRate = 6;

  void OnEnable() override;
  void OnDisable() override;
};

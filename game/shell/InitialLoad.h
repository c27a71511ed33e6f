#pragma once
// Opens the merge board after a fixed wait once it has started.
#include "engine/core/Component.h"

class InitialLoad : public Engine::Component {
 public:
  static constexpr float ApproximateLoadTime = 2.0f;
  void Start() override;

 private:
  Engine::Routine LoadAfterWait();
};

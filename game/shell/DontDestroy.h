#pragma once
// Keeps its object alive across scene changes.
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

class DontDestroy : public Engine::Component {
 public:
  void Awake() override { Engine::Runtime::Current().DontDestroyOnLoad(&gameObject()); }
};

#pragma once
// Turns its child's success into failure and failure into success.
#include "engine/behaviour/Decorator.h"

namespace Engine::Behaviour {

class Inverter : public Decorator {
 private:
  TaskStatus Execute() override;
};

}  // namespace Engine::Behaviour

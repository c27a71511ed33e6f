#pragma once
// Marks the battlefield ground. Its object's layer is the layer warriors can
// be deployed on: a pointer ray must end on a collider of that layer.
#include "engine/core/Component.h"

namespace Vantor::Fight {

class Ground : public Engine::Component {};

}  // namespace Vantor::Fight

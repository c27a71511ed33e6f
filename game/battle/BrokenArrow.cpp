/*
 * Both the fade and the timed destruction start when the object is enabled.
 */
#include "game/battle/BrokenArrow.h"

#include "engine/core/Runtime.h"

namespace Vantor::Fight {

void BrokenArrow::OnEnable() {
  _setterColor.SetColorSmooth();
  Engine::Runtime::Current().Destroy(&gameObject(), _lifeTime);
}

}  // namespace Vantor::Fight

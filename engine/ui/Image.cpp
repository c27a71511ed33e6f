/*
 * Keeps the fill share within 0 to 1, so 1.3 becomes 1.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace Engine::UI {

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

}  // namespace Engine::UI

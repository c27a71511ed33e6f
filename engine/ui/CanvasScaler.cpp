#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::UI {

void CanvasScaler::SetMatchWidthOrHeight(float match) { _match = Mathf::Clamp01(match); }

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
  // Blending the logarithms keeps a screen twice as wide and half as tall at
  // a factor of 1 when matching halfway, which a linear blend would not.
  const float logWidth = std::log2(static_cast<float>(screenWidth) / _referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screenHeight) / _referenceResolution.y);
  if (_matchMode == ScreenMatchMode::Expand) return std::pow(2.0f, std::min(logWidth, logHeight));
  return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, _match));
}

}  // namespace Engine::UI

#pragma once
// Scales a screen canvas so that a layout made for one resolution fits
// others: a constant factor, or a blend of the width and height ratios.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine::UI {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How a screen of another shape than the reference is met: a blend of the
// width and height ratios, or the smaller of them, so that the whole
// reference layout stays on every screen (the canvas only grows on one axis).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
 public:
  ScaleMode UiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
  float ScaleFactor() const { return _scaleFactor; }  // ConstantPixelSize
  void SetScaleFactor(float factor) { _scaleFactor = factor; }
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
  // 0 matches the width, 1 the height; between them the ratios blend in log space.
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);
  ScreenMatchMode MatchMode() const { return _matchMode; }
  void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }

  float ScaleFactorFor(int screenWidth, int screenHeight) const;

 private:
  ScaleMode _mode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1;
  Vector2 _referenceResolution{800, 600};
  float _match = 0;
  ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace Engine::UI

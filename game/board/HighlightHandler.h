#pragma once
// Fades a cell's three markings in and out. Only the images' opacity is
// driven here; their colours come from the scene. One fade runs at a time.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/board/HighlightCellType.h"

namespace Vantor::Merge {

class HighlightHandler : public Engine::Component {
 public:
  float _currentCellHighlightTransparency = 0.4f;
  float _initialCellHighlightTransparency = 0.4f;
  float _mergeableCellHighlightTransparency = 0.4f;
  float _transparencyChangeTime = 0.25f;
  Engine::Ref<Engine::UI::Image> _initialCellImage;
  Engine::Ref<Engine::UI::Image> _currentCellImage;
  Engine::Ref<Engine::UI::Image> _mergeableImage;
  Engine::Ref<Engine::UI::Canvas> _canvas;

  void Awake() override;
  void EnableHighlight(HighlightCellType type);
  void DisableHighlight(HighlightCellType type);

 private:
  void EnableInitialHighlight();
  void EnableCurrentCellHighlight();
  void EnableMergeableHighlight();
  void EnableMergeableWithPickedHighlight() {}
  void DisableHighlights();
  void DisableMergeableHighlight();
  void DisableMergeableWithPickedHighlight() {}
  void EnableHighlight(const Engine::Ref<Engine::UI::Image>& highlightImage, float transparancy);
  void DisableHighlight(const Engine::Ref<Engine::UI::Image>& highlightImage);
  void StopRunningFade();

  Engine::Ref<Engine::UI::Image> _currentHighlightImage;
  Engine::Tween _colorChangeTween;
};

}  // namespace Vantor::Merge

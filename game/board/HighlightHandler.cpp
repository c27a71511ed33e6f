/*
 * Shows and hides a cell's markings by changing the opacity of their images. Showing fades in over
 * time, while hiding takes effect at once. The markings share one tween, so starting or hiding any
 * of the images stops the fade in progress, whichever image it belongs to. _currentHighlightImage
 * remembers whether the Initial or Current mark is on.
 */
#include "game/board/HighlightHandler.h"

#include "engine/camera/Camera.h"
#include "engine/core/Exceptions.h"
#include "engine/tweenui/UiTweens.h"

namespace Vantor::Merge {
namespace {

void SetAlpha(Engine::UI::Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

}  // namespace

// The images start invisible whatever opacity the scene gave them; missing ones are skipped.
void HighlightHandler::Awake() {
  for (const auto* image : {&_initialCellImage, &_currentCellImage, &_mergeableImage})
    if (*image) SetAlpha(*image->Get(), 0.0f);
  _currentHighlightImage.Reset();
  if (_canvas) _canvas->SetWorldCamera(Engine::Camera::Main());
}

void HighlightHandler::EnableHighlight(HighlightCellType type) {
  switch (type) {
    case HighlightCellType::Initial: return EnableInitialHighlight();
    case HighlightCellType::Current: return EnableCurrentCellHighlight();
    case HighlightCellType::Mergeable: return EnableMergeableHighlight();
    case HighlightCellType::MergeableWithPicked: return EnableMergeableWithPickedHighlight();
  }
  // Reached only by a value outside the enum, as each named case returns.
  throw Engine::NotImplementedException();
}

void HighlightHandler::DisableHighlight(HighlightCellType type) {
  switch (type) {
    case HighlightCellType::Initial:
    // Both types clear both images, so a caller can end a drag without knowing which mark the cell
    // carries.
    case HighlightCellType::Current: return DisableHighlights();
    case HighlightCellType::Mergeable: return DisableMergeableHighlight();
    case HighlightCellType::MergeableWithPicked: return DisableMergeableWithPickedHighlight();
  }
  throw Engine::NotImplementedException();
}

void HighlightHandler::EnableInitialHighlight() {
  EnableHighlight(_initialCellImage, _initialCellHighlightTransparency);
  _currentHighlightImage = _initialCellImage;
}

// Does nothing while an Initial or Current mark is on, so the hover mark never covers the pick-up
// mark. DisableHighlights resets the reference and makes the cell markable again.
void HighlightHandler::EnableCurrentCellHighlight() {
  if (_currentHighlightImage) return;
  EnableHighlight(_currentCellImage, _currentCellHighlightTransparency);
  _currentHighlightImage = _currentCellImage;
}

// Leaves _currentHighlightImage alone, so a cell marked by the hint can still take the Current
// mark.
void HighlightHandler::EnableMergeableHighlight() {
  EnableHighlight(_mergeableImage, _mergeableCellHighlightTransparency);
}

void HighlightHandler::DisableHighlights() {
  DisableHighlight(_currentCellImage);
  DisableHighlight(_initialCellImage);
  _currentHighlightImage.Reset();
}

void HighlightHandler::DisableMergeableHighlight() { DisableHighlight(_mergeableImage); }

void HighlightHandler::StopRunningFade() {
  if (_colorChangeTween) _colorChangeTween.Kill(false);
  _colorChangeTween.Reset();
}

// The image must be set, as it is dereferenced here; hiding accepts a missing one.
void HighlightHandler::EnableHighlight(const Engine::Ref<Engine::UI::Image>& highlightImage, float transparancy) {
  StopRunningFade();
  _colorChangeTween = Engine::UiTweens::Fade(*highlightImage, transparancy, _transparencyChangeTime);
}

void HighlightHandler::DisableHighlight(const Engine::Ref<Engine::UI::Image>& highlightImage) {
  // Stopped before the opacity is set, or the running fade would go on raising it from its own
  // progress.
  StopRunningFade();
  if (highlightImage) SetAlpha(*highlightImage.Get(), 0.0f);
}

}  // namespace Vantor::Merge

#pragma once
// A small label that rises and fades away, then removes itself.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantor::Merge {

class MaxView : public Engine::Component {
 public:
  float _fadeTime = 1.0f;
  float _ascendHeight = 1.5f;

  void OnEnable() override;

 private:
  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace Vantor::Merge

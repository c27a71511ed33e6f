#include "game/start/LoadingScreenAnimation.h"

#include <algorithm>

#include "game/settings/Localizator.h"

void LoadingScreenAnimation::OnEnable() { _animation = StartRoutine(Animate()); }

// Switched off and on within one tick, the old cycle would otherwise live on beside the new one.
void LoadingScreenAnimation::OnDisable() { StopRoutine(_animation); }

Engine::Routine LoadingScreenAnimation::Animate() {
  const Engine::Wait tick(std::max(0.0f, _delayBetweenTicks));
  const std::string localized = Localization::Localizator::GetText(_prefix);
  while (Enabled()) {
    std::string shown = localized;
    for (int repeats = 1; repeats <= MaxRepeats; ++repeats) {
      shown += _repeatableSuffix;
      _text->SetText(shown);
      co_await tick;
    }
  }
}

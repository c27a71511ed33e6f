#include "game/start/LoadingScreenAnimation.h"

#include <algorithm>

#include "game/settings/Localizator.h"

void LoadingScreenAnimation::OnEnable() { StartRoutine(Animate()); }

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

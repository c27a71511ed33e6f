#pragma once
// Animates a loading label: the localised text followed by one, two, then
// three dots, one step per tick, for as long as the component is enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LoadingScreenAnimation : public Engine::Component {
 public:
  // Scene data.
  float _delayBetweenTicks = 0.5f;  // seconds of game time; a negative value counts as 0
  std::string _prefix = "Loading";  // text id of the label's words
  std::string _repeatableSuffix = ".";
  Engine::Ref<Engine::UI::Text> _text;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int MaxRepeats = 3;

  Engine::Routine Animate();

  Engine::RoutineHandle _animation;
};

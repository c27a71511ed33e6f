#pragma once
// The impact sound of a strike, played by the model's attack animation
// through its "PlayCollsionSound" event.
#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor::Fight {

class CollisionSoundPlayer : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view PlayEvent = "PlayCollsionSound";

  // Scene data.
  Engine::Ref<Engine::AudioSource> _audioSource;

  void PlayCollsionSound();
  bool OnAnimationEvent(std::string_view name) override;
};

}  // namespace Vantor::Fight

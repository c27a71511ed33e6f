#pragma once
// The warrior's damage sound. Nothing subscribes it; asked to play, it only
// notes the request in the debug log.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor::Fight {

class Warrior;

class WarriorAudioPlayer : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<Warrior> _warrior;
  Engine::Ref<Engine::AudioSource> _damageSound;

  void PlayWarriorDamage(int damage);
};

}  // namespace Vantor::Fight

/*
 * Writes one fixed debug message per call, whatever the damage amount.
 */
#include "game/battle/WarriorAudioPlayer.h"

#include "engine/core/Debug.h"

namespace Vantor::Fight {

void WarriorAudioPlayer::PlayWarriorDamage(int /*damage*/) { Engine::Debug::Log("_damageSound.Play()"); }

}  // namespace Vantor::Fight

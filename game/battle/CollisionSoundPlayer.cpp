/*
 * Plays the audio source when the event name matches and returns false for any other name.
 */
#include "game/battle/CollisionSoundPlayer.h"

namespace Vantor::Fight {

void CollisionSoundPlayer::PlayCollsionSound() { _audioSource->Play(); }

bool CollisionSoundPlayer::OnAnimationEvent(std::string_view name) {
  if (name != PlayEvent) return false;
  PlayCollsionSound();
  return true;
}

}  // namespace Vantor::Fight

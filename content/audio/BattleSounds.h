#pragma once
// The warriors' battle sounds, synthesised once and shared by every warrior.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Content::Audio {

// A short rising call as a warrior steps onto the field.
std::shared_ptr<const Engine::AudioClip> SpawnClip();
// The thud of a weapon striking home.
std::shared_ptr<const Engine::AudioClip> HitClip();
// The whistle of an arrow in flight.
std::shared_ptr<const Engine::AudioClip> ArrowClip();
// A rising fanfare for a fallen castle.
std::shared_ptr<const Engine::AudioClip> WinClip();
// A falling phrase for a lost army.
std::shared_ptr<const Engine::AudioClip> FailClip();

}  // namespace Content::Audio

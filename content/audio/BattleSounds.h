#pragma once
// The warriors' battle sounds, synthesised once and shared by every warrior.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace Content::Audio {

// A child of `parent` that plays `clip` when asked, through the settings' sound switch.
Engine::AudioSource* AttachSound(Engine::Transform& parent, const char* name, std::shared_ptr<const Engine::AudioClip> clip);

// A short rising call as a warrior steps onto the field.
std::shared_ptr<const Engine::AudioClip> SpawnClip();
// The thud of a weapon striking home.
std::shared_ptr<const Engine::AudioClip> HitClip();
// The whistle of an arrow in flight.
std::shared_ptr<const Engine::AudioClip> ArrowClip();

}  // namespace Content::Audio

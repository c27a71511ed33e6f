#pragma once
// The background music: a calm twenty-second loop in C major (soft chords,
// a plucked bass, a music-box melody and light percussion), synthesised.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Content::Audio {

std::shared_ptr<const Engine::AudioClip> MusicLoop();

}  // namespace Content::Audio

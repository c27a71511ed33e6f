#pragma once
// The background music: a calm twenty-second loop in C major (soft chords,
// a plucked bass, a music-box melody and light percussion), synthesised.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Content::Audio {

// Starts rendering the loop on a thread of its own (once), so that it is ready
// by the time the first scene plays it and no frame waits for the synthesis.
void PrepareMusicLoop();
// The loop every scene plays: the rendering PrepareMusicLoop started (waited
// for if it is not done yet), or, without one, rendered here at first use.
std::shared_ptr<const Engine::AudioClip> MusicLoop();
// True while the rendering PrepareMusicLoop started is not done: MusicLoop
// would wait for it.
bool MusicLoopIsBeingRendered();
// A fresh rendering of the loop: the work the two above do once.
std::shared_ptr<const Engine::AudioClip> RenderMusicLoop();

}  // namespace Content::Audio

/*
 * Turns frame time into whole sample frames to skip, carrying the remainder over.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

void NullAudioOutput::Update(AudioSystem& system, float unscaledDeltaTime) {
  _owedFrames += static_cast<double>(unscaledDeltaTime) * AudioSystem::SampleRate;
  // The small margin counts a sum just under a whole number as whole.
  const auto frames = static_cast<int>(_owedFrames + 1e-6);
  if (frames <= 0) return;
  _owedFrames -= frames;
  system.Skip(frames);
  _framesConsumed += frames;
}

}  // namespace Engine

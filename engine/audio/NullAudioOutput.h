#pragma once
// The output of headless runs: each frame it mixes exactly the frame's length
// of sound and drops it, so playback advances as it would on a sound card.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class NullAudioOutput : public AudioOutput {
 public:
  void Update(AudioSystem& system, float unscaledDeltaTime) override;
  std::int64_t FramesConsumed() const { return _framesConsumed; }

 private:
  double _owedFrames = 0;  // the fraction of a sample frame that the last frame left over
  std::int64_t _framesConsumed = 0;
  std::vector<float> _buffer;
};

}  // namespace Engine

#pragma once
// The output of headless runs: each frame it plays exactly the frame's length
// of sound on, as a sound card would consume it, without mixing what nobody
// hears.
#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class NullAudioOutput : public AudioOutput {
 public:
  void Update(AudioSystem& system, float unscaledDeltaTime) override;
  std::int64_t FramesConsumed() const { return _framesConsumed; }

 private:
  double _owedFrames = 0;  // the fraction of a sample frame that the last frame left over
  std::int64_t _framesConsumed = 0;
};

}  // namespace Engine

#pragma once
// The sound card, through SDL2, as the audio system's output. Once a frame on
// the main thread it mixes enough to keep the device's queue QueueAheadSeconds
// ahead, so the mix never runs on SDL's thread. Without a usable device SDL's
// "dummy" driver takes the samples and the game runs silent.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine::Platform {

class AudioDevice : public AudioOutput {
 public:
  static constexpr float QueueAheadSeconds = 0.08f;

  // Throws std::runtime_error only when even the dummy driver cannot open.
  AudioDevice();
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  const std::string& DriverName() const { return _driver; }
  bool IsSilent() const { return _driver == "dummy"; }
  void Update(AudioSystem& system, float unscaledDeltaTime) override;
  // Mixed sound waiting in the device's queue.
  float QueuedSeconds() const;

 private:
  bool TryOpen(const char* driver);
  void Close();

  unsigned _device = 0;
  std::string _driver;
  std::vector<float> _buffer;
};

}  // namespace Engine::Platform

#pragma once
// The sound card, through SDL2. Samples are pulled from the engine's mixer on
// the main thread and queued ahead, so the mixer never runs on another thread.
// Without a usable device SDL's "dummy" driver takes the samples and the game
// runs silent.
#include <functional>
#include <string>

namespace Engine::Platform {

class AudioDevice {
 public:
  // Fills `out` with `frames` frames of interleaved float samples.
  using Source = std::function<void(float* out, int frames)>;
  static constexpr int SampleRate = 44100;
  static constexpr int Channels = 2;
  static constexpr float QueueAheadSeconds = 0.08f;

  // Throws std::runtime_error only when even the dummy driver cannot open.
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  const std::string& DriverName() const { return _driver; }
  bool IsSilent() const { return _driver == "dummy"; }
  // Tops the device's queue up to QueueAheadSeconds from `source`.
  void Pump(const Source& source);

 private:
  bool TryOpen(const char* driver);
  void Close();

  unsigned _device = 0;
  std::string _driver;
};

}  // namespace Engine::Platform

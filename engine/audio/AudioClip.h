#pragma once
// A sound held in memory: interleaved float PCM samples, one or two channels,
// at its own sample rate. Clips are shared (std::shared_ptr) between sources.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  // Throws ArgumentException for a channel count other than 1 or 2, a sample
  // rate not above 0, or a sample count that is not whole frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int sampleRate,
                                                 std::vector<float> samples);

  const std::string& Name() const { return _name; }
  int Channels() const { return _channels; }
  int Frequency() const { return _sampleRate; }
  int Frames() const { return static_cast<int>(_samples.size()) / _channels; }
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
  const std::vector<float>& Samples() const { return _samples; }
  // Sample of one channel at a frame; a mono clip answers the same for both channels.
  float Sample(int frame, int channel) const {
    return _samples[static_cast<size_t>(frame * _channels + (_channels == 2 ? channel : 0))];
  }

 private:
  std::string _name;
  int _channels;
  int _sampleRate;
  std::vector<float> _samples;
};

}  // namespace Engine

#pragma once
// A mono scratch track that content writes synthesised sounds into (tones,
// sweeps, chords, noise bursts) and turns into an audio clip. Everything is
// computed from its arguments and the buffer's seed, so the same calls give
// the same clip on every run. A looping buffer folds sound that runs past its
// end back onto its start, so a music loop has no gap or click at the seam.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Instrument.h"

namespace Engine::Synth {

class SynthBuffer {
 public:
  static constexpr int DefaultSampleRate = 44100;

  explicit SynthBuffer(float seconds, bool looping = false, std::uint64_t seed = 1,
                       int sampleRate = DefaultSampleRate);

  // A note held `held` seconds; with endFrequency > 0 the pitch glides there
  // (evenly in octaves) over the held time. Sound before 0 is dropped; sound
  // past the end is dropped, or folded onto the start of a looping buffer.
  void AddTone(float start, float held, float frequency, const Instrument& instrument, float endFrequency = 0);
  // Notes sounding together, each at the instrument's amplitude over the note count.
  void AddChord(float start, float held, const std::vector<float>& frequencies, const Instrument& instrument);
  void AddNoise(float start, float held, const NoiseBurst& noise);
  // Scales the whole buffer so its loudest sample has this magnitude (nothing for silence).
  void Normalize(float peak);

  float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
  int SampleRate() const { return _sampleRate; }
  const std::vector<float>& Samples() const { return _samples; }
  std::shared_ptr<const AudioClip> ToClip(const std::string& name) const&;
  // The clip takes the samples over: a long track is never held twice.
  std::shared_ptr<const AudioClip> ToClip(const std::string& name) &&;

 private:
  void Accumulate(std::int64_t index, float value);
  std::int64_t ToIndex(float seconds) const;

  int _sampleRate;
  bool _looping;
  std::vector<float> _samples;
  std::mt19937_64 _noise;
};

}  // namespace Engine::Synth

/*
 * Mixes sounds into one mono float track by addition, so overlapping sounds sum and nothing is
 * clipped on the way. AddTone and AddNoise turn seconds into sample indices with ToIndex, shape
 * each sample with an envelope and hand it to Accumulate, which alone decides what happens outside
 * the track. Noise draws advance one generator kept in the buffer, so the order of AddNoise calls
 * changes the result. Normalize scales only what has been added so far, so it belongs after the
 * last sound.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Exceptions.h"

namespace Engine::Synth {

SynthBuffer::SynthBuffer(float seconds, bool looping, std::uint64_t seed, int sampleRate)
    : _sampleRate(sampleRate), _looping(looping), _noise(seed) {
  if (seconds <= 0 || sampleRate <= 0) throw ArgumentException("A synth buffer needs a length and a sample rate");
  _samples.assign(static_cast<size_t>(std::llround(static_cast<double>(seconds) * sampleRate)), 0.0f);
}

std::int64_t SynthBuffer::ToIndex(float seconds) const {
  return std::llround(static_cast<double>(seconds) * _sampleRate);
}

void SynthBuffer::Accumulate(std::int64_t index, float value) {
  const auto size = static_cast<std::int64_t>(_samples.size());
  if (index < 0) return;
  if (index >= size) {
    if (!_looping) return;
    // The modulo folds a sound longer than the loop as often as needed: with 100 samples, index
    // 250 lands on 50.
    index %= size;
  }
  _samples[static_cast<size_t>(index)] += value;
}

void SynthBuffer::AddTone(float start, float held, float frequency, const Instrument& instrument, float endFrequency) {
  const Envelope& envelope = instrument.envelope;
  const std::int64_t first = ToIndex(start);
  const std::int64_t count = ToIndex(envelope.SoundingLength(held));
  // A glide from 220 to 880 is 2 octaves, so halfway through the held time the factor is exp2(1) =
  // 2 and the pitch 440. Without an end frequency, 0 octaves keep the factor at 1.
  const double octaves = endFrequency > 0 ? std::log2(static_cast<double>(endFrequency) / frequency) : 0.0;
  double phase = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(_sampleRate);
    // The cap keeps the end pitch for samples after the held time; a held time of 0 must not be
    // divided by.
    const double glide = held > 0 ? std::min(1.0, static_cast<double>(t) / held) : 1.0;
    Accumulate(first + i, instrument.amplitude * envelope.GainAt(t, held) * WaveValue(instrument.waveform, phase));
    // Phase is summed in cycles from the current pitch, so the wave stays continuous while the
    // pitch glides.
    phase += frequency * std::exp2(octaves * glide) / _sampleRate;
  }
}

void SynthBuffer::AddChord(float start, float held, const std::vector<float>& frequencies, const Instrument& instrument) {
  if (frequencies.empty()) return;
  Instrument each = instrument;
  each.amplitude = instrument.amplitude / static_cast<float>(frequencies.size());
  for (float frequency : frequencies) AddTone(start, held, frequency, each);
}

void SynthBuffer::AddNoise(float start, float held, const NoiseBurst& noise) {
  std::uniform_real_distribution<float> white(-1.0f, 1.0f);
  const std::int64_t first = ToIndex(start);
  const std::int64_t count = ToIndex(noise.envelope.SoundingLength(held));
  // At 1 the filter below would give new noise no weight and stay at 0 for ever, hence the limit
  // under 1.
  const float smoothing = std::clamp(noise.smoothing, 0.0f, 0.99f);
  float filtered = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(_sampleRate);
    filtered = smoothing * filtered + (1.0f - smoothing) * white(_noise);
    Accumulate(first + i, noise.amplitude * noise.envelope.GainAt(t, held) * filtered);
  }
}

void SynthBuffer::Normalize(float peak) {
  float loudest = 0;
  for (float s : _samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale from, and the division would be by zero.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : _samples) s *= scale;
}

std::shared_ptr<const AudioClip> SynthBuffer::ToClip(const std::string& name) const& {
  return AudioClip::Create(name, 1, _sampleRate, _samples);
}

std::shared_ptr<const AudioClip> SynthBuffer::ToClip(const std::string& name) && {
  return AudioClip::Create(name, 1, _sampleRate, std::move(_samples));
}

}  // namespace Engine::Synth

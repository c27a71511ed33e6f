#include "content/audio/BattleSounds.h"

#include "engine/audio/SynthBuffer.h"

namespace Content::Audio {

using Engine::Synth::Envelope;
using Engine::Synth::Instrument;
using Engine::Synth::SynthBuffer;
using Engine::Synth::Waveform;

std::shared_ptr<const Engine::AudioClip> SpawnClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.3f);
    buffer.AddTone(0, 0.2f, 392, Instrument{Waveform::Square, 0.35f, Envelope::Percussive(0.25f)}, 784);
    return buffer.ToClip("Spawn");
  }();
  return clip;
}

std::shared_ptr<const Engine::AudioClip> HitClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.2f);
    buffer.AddTone(0, 0.08f, 160, Instrument{Waveform::Saw, 0.6f, Envelope::Percussive(0.12f)}, 60);
    return buffer.ToClip("Hit");
  }();
  return clip;
}

std::shared_ptr<const Engine::AudioClip> ArrowClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.5f);
    buffer.AddTone(0, 0.4f, 1400, Instrument{Waveform::Sine, 0.2f, Envelope::Percussive(0.45f)}, 900);
    return buffer.ToClip("ArrowFlight");
  }();
  return clip;
}

}  // namespace Content::Audio

/*
 * Synthesises the battle sounds in code. Each function renders its clip into a buffer on the first
 * call and keeps it in a function-local static, so later calls hand out the same shared clip
 * without synthesising again.
 */
#include "content/audio/BattleSounds.h"

#include "engine/audio/SynthBuffer.h"

namespace Content::Audio {

using Engine::Synth::Envelope;
using Engine::Synth::Instrument;
using Engine::Synth::SynthBuffer;
using Engine::Synth::Waveform;

std::shared_ptr<const Engine::AudioClip> SpawnClip() {
  // A local static is initialised once even when several threads make the first call together.
  static const auto clip = [] {
    SynthBuffer buffer(0.3f);
    // The pitch climbs one octave, from 392 to 784.
    buffer.AddTone(0, 0.2f, 392, Instrument{Waveform::Square, 0.35f, Envelope::Percussive(0.25f)}, 784);
    return buffer.ToClip("Spawn");
  }();
  return clip;
}

std::shared_ptr<const Engine::AudioClip> HitClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.2f);
    // The low pitch drops from 160 to 60, which gives the thud.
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

std::shared_ptr<const Engine::AudioClip> WinClip() {
  static const auto clip = [] {
    SynthBuffer buffer(1.4f);
    const Instrument brass{Waveform::Square, 0.3f, Envelope::Percussive(0.5f)};
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // Notes start at 0, 0.16, 0.32 and 0.48; the last is held for 0.7 and so ends at 1.18, inside
    // the 1.4 buffer.
    for (int i = 0; i < 4; ++i) buffer.AddTone(0.16f * static_cast<float>(i), i == 3 ? 0.7f : 0.15f, notes[i], brass);
    return buffer.ToClip("Win");
  }();
  return clip;
}

std::shared_ptr<const Engine::AudioClip> FailClip() {
  static const auto clip = [] {
    SynthBuffer buffer(1.4f);
    const Instrument horn{Waveform::Saw, 0.25f, Envelope::Percussive(0.6f)};
    const float notes[] = {392.0f, 349.23f, 311.13f};
    // Starts are 0, 0.3 and 0.6, so the last note's 0.8 ends exactly at the buffer's 1.4. A longer
    // note or wider spacing needs a larger buffer.
    for (int i = 0; i < 3; ++i) buffer.AddTone(0.3f * static_cast<float>(i), i == 2 ? 0.8f : 0.28f, notes[i], horn);
    return buffer.ToClip("Fail");
  }();
  return clip;
}

}  // namespace Content::Audio

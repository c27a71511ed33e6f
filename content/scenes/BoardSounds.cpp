/*
 * Synthesises the board's sounds, each rendered on its first request and then shared from a
 * function-local static by every later caller.
 */
#include "content/scenes/BoardSounds.h"

#include "engine/audio/SynthBuffer.h"

namespace Content::Scenes {

using Engine::Synth::Envelope;
using Engine::Synth::Instrument;
using Engine::Synth::SynthBuffer;
using Engine::Synth::Waveform;

std::shared_ptr<const Engine::AudioClip> PickUpClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.2f);
    // Rises an octave, from 440 to 880, as the warrior is lifted.
    buffer.AddTone(0, 0.12f, 440, Instrument{Waveform::Triangle, 0.5f, Envelope::Percussive(0.15f)}, 880);
    return buffer.ToClip("PickUp");
  }();
  return clip;
}

std::shared_ptr<const Engine::AudioClip> DropClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.25f);
    // The tone falls from 330 to 180, and the short noise burst starting with it adds the knock of
    // landing.
    buffer.AddTone(0, 0.1f, 330, Instrument{Waveform::Sine, 0.6f, Envelope::Percussive(0.2f)}, 180);
    buffer.AddNoise(0, 0.05f, {0.25f, 0.8f, Envelope::Percussive(0.06f)});
    return buffer.ToClip("Drop");
  }();
  return clip;
}

std::shared_ptr<const Engine::AudioClip> ClickClip() {
  static const auto clip = [] {
    SynthBuffer buffer(0.1f);
    // No end pitch is given here, unlike in the other two sounds.
    buffer.AddTone(0, 0.03f, 1200, Instrument{Waveform::Square, 0.25f, Envelope::Percussive(0.05f)});
    return buffer.ToClip("Click");
  }();
  return clip;
}

}  // namespace Content::Scenes

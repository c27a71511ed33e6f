/*
 * Records notes, chords and hits as functions and replays them in order into a fresh buffer on
 * each render, so one sequence can be rendered again with another seed.
 */
#include "engine/audio/Sequencer.h"

#include <cmath>
#include <utility>

#include "engine/core/Exceptions.h"

namespace Engine::Synth {

Sequencer::Sequencer(float beatsPerMinute, int loopBeats) : _beatsPerMinute(beatsPerMinute), _loopBeats(loopBeats) {
  if (beatsPerMinute <= 0 || loopBeats <= 0) throw ArgumentException("A sequence needs a tempo and a length");
}

// Twelve notes up double the frequency: note 81 gives 880 Hz.
float Sequencer::MidiToFrequency(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

void Sequencer::AddNote(float beat, float beats, int note, const Instrument& instrument) {
  // The instrument is copied into the event, so the caller's may change afterwards; the tempo is
  // read through this at render time.
  _events.push_back([=, this](SynthBuffer& buffer) {
    buffer.AddTone(At(beat), At(beats), MidiToFrequency(note), instrument);
  });
}

void Sequencer::AddChord(float beat, float beats, const std::vector<int>& notes, const Instrument& instrument) {
  std::vector<float> frequencies;
  for (int note : notes) frequencies.push_back(MidiToFrequency(note));
  _events.push_back([=, this](SynthBuffer& buffer) { buffer.AddChord(At(beat), At(beats), frequencies, instrument); });
}

void Sequencer::AddHit(float beat, const NoiseBurst& noise) {
  // A held time of 0 is enough, as the envelope's gate is never shorter than attack plus decay.
  _events.push_back([=, this](SynthBuffer& buffer) { buffer.AddNoise(At(beat), 0.0f, noise); });
}

std::shared_ptr<const AudioClip> Sequencer::Render(const std::string& name, std::uint64_t seed) const {
  SynthBuffer buffer(Length(), true, seed);
  for (const auto& event : _events) event(buffer);
  return std::move(buffer).ToClip(name);
}

}  // namespace Engine::Synth

#pragma once
// A music loop written in beats: notes, chords and drum hits placed on a grid
// of a fixed tempo, rendered into a seamless looping clip (sound that rings
// past the last beat comes back in at the first).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Instrument.h"
#include "engine/audio/SynthBuffer.h"

namespace Engine::Synth {

class Sequencer {
 public:
  // Throws ArgumentException unless both are above 0.
  Sequencer(float beatsPerMinute, int loopBeats);

  float SecondsPerBeat() const { return 60.0f / _beatsPerMinute; }
  float Length() const { return SecondsPerBeat() * static_cast<float>(_loopBeats); }

  // MIDI note numbers: 69 is A4 at 440 Hz, 60 is middle C.
  static float MidiToFrequency(int note);
  void AddNote(float beat, float beats, int note, const Instrument& instrument);
  void AddChord(float beat, float beats, const std::vector<int>& notes, const Instrument& instrument);
  void AddHit(float beat, const NoiseBurst& noise);

  std::shared_ptr<const AudioClip> Render(const std::string& name, std::uint64_t seed = 1) const;

 private:
  float At(float beat) const { return beat * SecondsPerBeat(); }

  float _beatsPerMinute;
  int _loopBeats;
  std::vector<std::function<void(SynthBuffer&)>> _events;  // in the order they were added
};

}  // namespace Engine::Synth

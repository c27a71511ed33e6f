#pragma once
// Attack, decay, sustain and release of a synthesised note: how loud the note
// is at a time since it began, for a note held for `held` seconds. A note
// always plays its attack and decay, even when let go sooner, so a struck
// sound (sustain 0) needs no held time at all.
namespace Engine::Synth {

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.08f;    // seconds from full level down to the sustain level
  float sustain = 0.7f;   // level while held, 0..1
  float release = 0.12f;  // seconds to silence after the note is let go

  // A struck sound: a quick attack, then it dies away over `length` seconds.
  static Envelope Percussive(float length) { return {0.002f, length, 0.0f, 0.0f}; }

  float GainAt(float time, float held) const;
  // Seconds from the start of a note held for `held` until it is silent.
  float SoundingLength(float held) const { return Gate(held) + release; }

 private:
  float Gate(float held) const { return held > attack + decay ? held : attack + decay; }
  float HeldGain(float time) const;
};

}  // namespace Engine::Synth

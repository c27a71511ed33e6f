#pragma once
// The voice a synthesised note is played with: its waveform, loudness and envelope.
#include "engine/audio/Envelope.h"

namespace Engine::Synth {

enum class Waveform { Sine, Square, Triangle, Saw };

// The waveform's value at a phase given in cycles (only the fraction counts), in [-1, 1].
float WaveValue(Waveform waveform, double phase);

struct Instrument {
  Waveform waveform = Waveform::Sine;
  float amplitude = 0.5f;
  Envelope envelope;
};

// Filtered white noise for hits, clicks and drums. Smoothing 0 is raw white
// noise; towards 1 it is duller (a one-pole low-pass).
struct NoiseBurst {
  float amplitude = 0.5f;
  float smoothing = 0.0f;
  Envelope envelope = Envelope::Percussive(0.1f);
};

}  // namespace Engine::Synth

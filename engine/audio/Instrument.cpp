/*
 * Computes a waveform's value from the fraction of its phase.
 */
#include "engine/audio/Instrument.h"

#include <cmath>
#include <numbers>

namespace Engine::Synth {

float WaveValue(Waveform waveform, double phase) {
  // floor rounds down, so a negative phase wraps too: -0.25 becomes 0.75.
  const double cycle = phase - std::floor(phase);
  switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case Waveform::Saw: return static_cast<float>(2.0 * cycle - 1.0);
  }
  return 0.0f;
}

}  // namespace Engine::Synth

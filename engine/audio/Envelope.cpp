/*
 * Shapes a note's loudness in straight lines between the envelope's levels.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace Engine::Synth {

float Envelope::HeldGain(float time) const {
  if (time < attack) return time / attack;
  const float sinceDecay = time - attack;
  // With attack 0.1, decay 0.2 and sustain 0.5, time 0.2 gives 0.75.
  if (sinceDecay < decay) return 1.0f - (1.0f - sustain) * sinceDecay / decay;
  return sustain;
}

float Envelope::GainAt(float time, float held) const {
  const float gate = Gate(held);
  if (time < 0) return 0.0f;
  if (time < gate) return HeldGain(time);
  // Returning here also avoids dividing by a release of 0.
  if (release <= 0) return 0.0f;
  return HeldGain(gate) * std::max(0.0f, 1.0f - (time - gate) / release);
}

}  // namespace Engine::Synth

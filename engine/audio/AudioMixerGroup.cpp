/*
 * Holds one group's volume within the mixer's range and multiplies gains up the chain of parents.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent)) {}

void AudioMixerGroup::SetVolume(float decibels) {
  _volumeDb.store(std::clamp(decibels, AudioMixer::SilenceDb, AudioMixer::MaxDb));
}

float AudioMixerGroup::ChainGain() const {
  float gain = AudioMixer::DecibelsToGain(Volume());
  // Stops at the first silent group, since nothing above can change a zero. Two groups at -20 dB
  // give 0.1 * 0.1 = 0.01.
  for (const AudioMixerGroup* group = _parent.get(); group != nullptr && gain > 0; group = group->_parent.get())
    gain *= AudioMixer::DecibelsToGain(group->Volume());
  return gain;
}

}  // namespace Engine

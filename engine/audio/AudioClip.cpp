/*
 * Checks the shape of a clip's samples once, when it is built, so the divisions by channel count
 * and sample rate in the accessors need no checks of their own.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include "engine/core/Exceptions.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {
  if (channels != 1 && channels != 2)
    throw ArgumentException(fmt::format("An audio clip has 1 or 2 channels, not {0}", channels));
  if (sampleRate <= 0) throw ArgumentException(fmt::format("Invalid sample rate {0}", sampleRate));
  // The channel check has to come first, or a count of 0 would divide by zero here. The member is
  // measured because the parameter has been moved from.
  if (_samples.size() % static_cast<size_t>(channels) != 0)
    throw ArgumentException("The sample count is not a whole number of frames");
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

}  // namespace Engine

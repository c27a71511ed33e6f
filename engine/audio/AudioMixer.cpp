/*
 * Keeps a mixer's groups in one list and maps exposed parameter names to groups in that list.
 * Groups enter through AddGroup, which needs a parent already listed, so every chain of parents
 * ends at the master. A volume set by parameter goes straight to the group, where ChainGain reads
 * it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Exceptions.h"

namespace Engine {

AudioMixer::AudioMixer(std::string name, const std::string& masterName)
    : _name(std::move(name)), _master(std::make_shared<AudioMixerGroup>(masterName, nullptr)) {
  _groups.push_back(_master);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, std::shared_ptr<AudioMixerGroup> parent) {
  // The master is in the list too, so its name is taken from the start.
  if (FindGroup(name) != nullptr)
    throw ArgumentException(fmt::format("The mixer {0} already has a group {1}", _name, name));
  if (parent == nullptr) parent = _master;
  if (std::find(_groups.begin(), _groups.end(), parent) == _groups.end())
    throw ArgumentException(fmt::format("The parent of group {0} belongs to another mixer", name));
  auto group = std::make_shared<AudioMixerGroup>(name, std::move(parent));
  _groups.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
  auto found = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g->Name() == name; });
  return found != _groups.end() ? *found : nullptr;
}

void AudioMixer::ExposeParameter(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group) {
  if (std::find(_groups.begin(), _groups.end(), group) == _groups.end())
    throw ArgumentException(fmt::format("The group of parameter {0} belongs to another mixer", parameter));
  // emplace leaves an existing entry as it is, so a failed call does not move the parameter to
  // another group.
  if (!_parameters.emplace(parameter, group).second)
    throw ArgumentException(fmt::format("The mixer {0} already exposes {1}", _name, parameter));
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  auto found = _parameters.find(parameter);
  if (found == _parameters.end()) return false;
  found->second->SetVolume(decibels);
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  auto found = _parameters.find(parameter);
  // The caller's value is left untouched when the name is unknown.
  if (found == _parameters.end()) return false;
  decibels = found->second->Volume();
  return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // At the silence level the formula would still give 0.0001, so the cut makes it a true zero.
  // Above it, -20 dB gives 0.1 and 20 dB gives 10.
  if (decibels <= SilenceDb) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Engine

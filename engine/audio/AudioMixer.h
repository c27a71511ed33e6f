#pragma once
// A tree of mixer groups under one master group, with named exposed parameters
// that each stand for one group's volume in decibels. Content builds a mixer
// once and hands it to the settings switches and, group by group, to sources.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

class AudioMixer {
 public:
  static constexpr float SilenceDb = -80.0f;  // this level and below is no sound at all
  static constexpr float MaxDb = 20.0f;

  explicit AudioMixer(std::string name, const std::string& masterName = "Master");

  const std::string& Name() const { return _name; }
  const std::shared_ptr<AudioMixerGroup>& Master() const { return _master; }
  // A new group feeding `parent` (the master when null). Throws ArgumentException for a taken name.
  std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  // The group of that name, or null.
  std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

  // Names `parameter` as the volume of `group`. Throws ArgumentException for a
  // group of another mixer or a name already exposed.
  void ExposeParameter(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group);
  // False, and nothing changes, when no parameter has that name.
  bool SetFloat(const std::string& parameter, float decibels);
  bool GetFloat(const std::string& parameter, float& decibels) const;

  static float DecibelsToGain(float decibels);

 private:
  std::string _name;
  std::shared_ptr<AudioMixerGroup> _master;
  std::vector<std::shared_ptr<AudioMixerGroup>> _groups;  // master first
  std::map<std::string, std::shared_ptr<AudioMixerGroup>> _parameters;
};

}  // namespace Engine

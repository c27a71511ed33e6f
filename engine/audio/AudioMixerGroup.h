#pragma once
// One bus of an audio mixer: a volume in decibels applied to everything routed
// into it, and a parent bus it feeds (none for the master). Volumes are atomic
// so the mixing may read them while the game changes them.
#include <atomic>
#include <memory>
#include <string>

namespace Engine {

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }
  float Volume() const { return _volumeDb.load(); }
  // Clamped to [AudioMixer::SilenceDb, AudioMixer::MaxDb].
  void SetVolume(float decibels);
  // Linear gain of this group times that of every group above it.
  float ChainGain() const;

 private:
  std::string _name;
  std::shared_ptr<AudioMixerGroup> _parent;
  std::atomic<float> _volumeDb{0.0f};
};

}  // namespace Engine

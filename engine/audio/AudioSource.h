#pragma once
// A component that plays audio clips: one main clip (Play, Stop, Pause, loop)
// and any number of overlapping one-shots, at its volume and pitch, through
// an optional mixer group. Disabling the component stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
  float Volume() const { return _settings.volume; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float Pitch() const { return _settings.pitch; }
  void SetPitch(float pitch);  // playback speed, clamped to [0, 3]
  bool Loop() const { return _settings.loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _settings.mute; }
  void SetMute(bool mute);
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _settings.output; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
  // On by default. Read when the component is first enabled (see AudioSystem::PlayOnAwakeLater).
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

  // Playing logs a warning and does nothing on a disabled source or an inactive object.
  void Play();
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  // Seconds into the main clip.
  float Time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay() const;
  AudioSystem::Channel& Channel();
  void PushSettings();

  std::shared_ptr<const AudioClip> _clip;
  AudioChannelSettings _settings;
  bool _playOnAwake = true;
  bool _wasEnabled = false;
  AudioSystem* _system = nullptr;
  std::shared_ptr<AudioSystem::Channel> _channel;
};

}  // namespace Engine

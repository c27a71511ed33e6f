/*
 * Keeps a source's settings and passes its play calls to a channel of the audio system. The
 * channel is opened by the first sound played, so until then the setters only store, and stopping
 * or pausing does nothing. After that each playback setter sends the whole settings to the
 * channel, which mixes from its own copy.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
  _settings.volume = std::clamp(volume, 0.0f, 1.0f);
  PushSettings();
}

void AudioSource::SetPitch(float pitch) {
  // At pitch 0 a voice stands still but still counts as playing.
  _settings.pitch = std::clamp(pitch, 0.0f, 3.0f);
  PushSettings();
}

void AudioSource::SetLoop(bool loop) {
  _settings.loop = loop;
  PushSettings();
}

void AudioSource::SetMute(bool mute) {
  _settings.mute = mute;
  PushSettings();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
  _settings.output = std::move(group);
  PushSettings();
}

void AudioSource::PushSettings() {
  if (_channel != nullptr) _system->Configure(*_channel, _settings);
}

AudioSystem::Channel& AudioSource::Channel() {
  if (_channel == nullptr) {
    // _system is set only together with _channel, so the other methods test the channel alone
    // before using either.
    _system = &Runtime::Current().Service<AudioSystem>();
    _channel = _system->OpenChannel(_settings);
  }
  return *_channel;
}

bool AudioSource::CanPlay() const {
  if (IsActiveAndEnabled()) return true;
  Debug::LogWarning(fmt::format("Can not play a disabled audio source ({0})", gameObject().Name()));
  return false;
}

void AudioSource::Play() {
  if (!CanPlay() || _clip == nullptr) return;
  // Channel() must run before _system is used, because it is what sets it on the first play.
  auto& channel = Channel();
  _system->Start(channel, _clip, 1.0f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!CanPlay() || clip == nullptr) return;
  auto& channel = Channel();
  _system->Start(channel, std::move(clip), std::max(volumeScale, 0.0f), true);
}

void AudioSource::Stop() {
  if (_channel != nullptr) _system->Stop(*_channel);
}

void AudioSource::Pause() {
  if (_channel != nullptr) _system->SetPaused(*_channel, true);
}

void AudioSource::UnPause() {
  if (_channel != nullptr) _system->SetPaused(*_channel, false);
}

bool AudioSource::IsPlaying() const { return _channel != nullptr && _system->IsPlaying(*_channel); }

float AudioSource::Time() const { return _channel != nullptr ? _system->PlaybackTime(*_channel) : 0.0f; }

void AudioSource::OnEnable() {
  // Only the first enabling queues the clip; disabling and enabling again does not restart it.
  if (_wasEnabled) return;
  _wasEnabled = true;
  if (_playOnAwake) Runtime::Current().Service<AudioSystem>().PlayOnAwakeLater(*this);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine

/*
 * Advances the voices of all open channels and sums them into one stream. The late update first
 * starts the waiting sources and then gives the output its turn, so they are heard in the same
 * frame. Mix and Skip both go through PlayChannels, which moves each voice on and drops those that
 * have ended. Sources own their channels and change them through methods that take the same mutex,
 * so a change falls between two passes and not inside one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // in the clip's frames; fractional when the rates or the pitch differ
  float volumeScale = 1;
  bool oneShot = false;
};

// How far into the clip, in its frames, one frame of the output moves.
double StepOf(const AudioClip& clip, float pitch) {
  // A 22050 Hz clip at pitch 1 moves 0.5 of its frames for each output frame.
  return static_cast<double>(pitch) * clip.Frequency() / AudioSystem::SampleRate;
}

// Plays one voice on for `frames`, handing `sound` each frame's two
// neighbouring clip frames and the blend between them; returns false once the
// voice has played to its end.
template <class Sound>
bool PlayVoice(Voice& voice, float pitch, bool loops, int frames, Sound sound) {
  const AudioClip& clip = *voice.clip;
  const int length = clip.Frames();
  // An empty clip ends at once even when looping; wrapping by a length of 0 would give no valid
  // position.
  if (length == 0) return false;
  const double step = StepOf(clip, pitch);
  for (int i = 0; i < frames; ++i) {
    if (voice.position >= length) {
      if (!loops) return false;
      // fmod rather than one subtraction, because a step can be longer than the clip: with 3
      // frames, position 8 wraps to 2.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
    const int first = static_cast<int>(voice.position);
    const auto blend = static_cast<float>(voice.position - first);
    // After the last frame a loop blends into frame 0, so the seam has no jump of its own;
    // otherwise the last frame is held.
    const int next = first + 1 < length ? first + 1 : (loops ? 0 : first);
    sound(i, first, next, blend);
    voice.position += step;
  }
  return loops || voice.position < length;
}

// Plays one voice on for `frames` as PlayVoice would, without the sounds. A
// whole step from a whole position keeps every position a whole number far
// below 2^53, where each sum PlayVoice makes is exact, so the steps up to the
// clip's end can be taken at once with the same result, bit for bit.
bool SkipVoice(Voice& voice, float pitch, bool loops, int frames) {
  const AudioClip& clip = *voice.clip;
  const int length = clip.Frames();
  if (length == 0) return false;
  const double step = StepOf(clip, pitch);
  // The test for at least 1 also keeps out pitch 0, whose step of 0 is whole but would be divided
  // by below.
  const bool whole = step >= 1 && step == std::floor(step) && voice.position == std::floor(voice.position);
  if (!whole) return PlayVoice(voice, pitch, loops, frames, [](int, int, int, float) {});
  for (int left = frames; left > 0;) {
    if (voice.position >= length) {
      if (!loops) return false;
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
    const auto distance = static_cast<std::int64_t>(length - voice.position);
    const auto wholeStep = static_cast<std::int64_t>(step);
    // Rounds up to the step that reaches or passes the end: with 10 frames, position 4 and step 4,
    // 6 frames remain, so 2 steps lead to 12, which a loop wraps to 2.
    const std::int64_t stepsToTheEnd = (distance + wholeStep - 1) / wholeStep;
    const int taken = stepsToTheEnd < left ? static_cast<int>(stepsToTheEnd) : left;
    voice.position += static_cast<double>(taken) * step;
    left -= taken;
  }
  return loops || voice.position < length;
}

// Adds one voice to `out`; returns false once the voice has played to its end.
bool MixVoice(Voice& voice, float gain, float pitch, bool loops, float* out, int frames) {
  const AudioClip& clip = *voice.clip;
  const float voiceGain = gain * voice.volumeScale;
  return PlayVoice(voice, pitch, loops, frames, [&](int i, int first, int next, float blend) {
    for (int c = 0; c < AudioSystem::Channels; ++c) {
      const float a = clip.Sample(first, c);
      const float b = clip.Sample(next, c);
      out[i * AudioSystem::Channels + c] += voiceGain * (a + (b - a) * blend);
    }
  });
}

}  // namespace

struct AudioSystem::Channel {
  AudioChannelSettings settings;
  bool paused = false;
  std::vector<Voice> voices;

  // At most one voice is not a one-shot, since Start removes the old one before adding another.
  const Voice* MainVoice() const {
    auto found = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.oneShot; });
    return found != voices.end() ? &*found : nullptr;
  }
};

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime), _output(std::make_unique<NullAudioOutput>()) {
  runtime.Hooks().lateUpdate.push_back([this] { LateUpdate(); });
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  _output = output != nullptr ? std::move(output) : std::make_unique<NullAudioOutput>();
}

void AudioSystem::LateUpdate() {
  // The list is taken out first, so a source queued while these start waits for the next late
  // update instead of changing the list being walked.
  for (auto& source : std::exchange(_awaitingPlayOnAwake, {}))
    if (source && source->IsActiveAndEnabled() && source->PlayOnAwake()) source->Play();
  _output->Update(*this, _runtime.TimeData().unscaledDeltaTime);
}

template <class PlayOn>
void AudioSystem::PlayChannels(PlayOn playOn) {
  // The mutex is not recursive, so playOn must not call back into methods that take it.
  std::lock_guard lock(_mutex);
  std::erase_if(_channels, [](const std::weak_ptr<Channel>& c) { return c.expired(); });
  for (const auto& weak : _channels) {
    // The owner may let go of the channel on another thread after the sweep above, so lock can
    // still return null. Once held, the channel lives through this pass.
    const std::shared_ptr<Channel> channel = weak.lock();
    if (channel == nullptr || channel->paused) continue;
    const AudioChannelSettings& settings = channel->settings;
    // The predicate does the playing: erase_if calls it once per voice and removes those it
    // reports as ended. One-shots never loop, whatever the settings say.
    std::erase_if(channel->voices,
                  [&](Voice& voice) { return !playOn(voice, settings, settings.loop && !voice.oneShot); });
  }
}

void AudioSystem::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<ptrdiff_t>(frames) * Channels, 0.0f);
  PlayChannels([&](Voice& voice, const AudioChannelSettings& settings, bool loops) {
    // A muted voice is mixed at gain 0 and not left out, so it keeps moving through its clip.
    float gain = settings.mute ? 0.0f : settings.volume;
    if (settings.output != nullptr) gain *= settings.output->ChainGain();
    return MixVoice(voice, gain, settings.pitch, loops, out, frames);
  });
  for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(frames) * Channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::Skip(int frames) {
  PlayChannels([&](Voice& voice, const AudioChannelSettings& settings, bool loops) {
    return SkipVoice(voice, settings.pitch, loops, frames);
  });
}

std::shared_ptr<AudioSystem::Channel> AudioSystem::OpenChannel(const AudioChannelSettings& settings) {
  auto channel = std::make_shared<Channel>();
  channel->settings = settings;
  std::lock_guard lock(_mutex);
  _channels.push_back(channel);
  return channel;
}

void AudioSystem::Configure(Channel& channel, const AudioChannelSettings& settings) {
  std::lock_guard lock(_mutex);
  channel.settings = settings;
}

void AudioSystem::Start(Channel& channel, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot) {
  std::lock_guard lock(_mutex);
  // A main voice also lifts a pause, while a one-shot started on a paused channel waits until it
  // is unpaused.
  if (!oneShot) {
    std::erase_if(channel.voices, [](const Voice& v) { return !v.oneShot; });
    channel.paused = false;
  }
  channel.voices.push_back(Voice{std::move(clip), 0, volumeScale, oneShot});
}

void AudioSystem::Stop(Channel& channel) {
  std::lock_guard lock(_mutex);
  channel.voices.clear();
  channel.paused = false;
}

void AudioSystem::SetPaused(Channel& channel, bool paused) {
  std::lock_guard lock(_mutex);
  channel.paused = paused;
}

bool AudioSystem::IsPlaying(const Channel& channel) const {
  std::lock_guard lock(_mutex);
  return !channel.paused && !channel.voices.empty();
}

float AudioSystem::PlaybackTime(const Channel& channel) const {
  std::lock_guard lock(_mutex);
  const Voice* main = channel.MainVoice();
  // Divided by the clip's own rate, so this is time within the clip whatever the pitch: frame
  // 22050 at 44100 Hz is 0.5 s.
  return main != nullptr ? static_cast<float>(main->position / main->clip->Frequency()) : 0.0f;
}

void AudioSystem::PlayOnAwakeLater(AudioSource& source) { _awaitingPlayOnAwake.emplace_back(&source); }

}  // namespace Engine

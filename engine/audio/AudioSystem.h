#pragma once
// The runtime's mixing service: every playing audio source, through its mixer
// group chain, into one interleaved stereo float stream at SampleRate. Once a
// frame (late update) it starts the sources waiting to play on awake and hands
// the output its turn; headless that is the null output, which consumes one
// frame's worth of sound, so playback advances with the game's real time.
//
// Threading: the voices are guarded by one mutex. Mix may be called from an
// audio device's callback thread while the game plays and stops sources on the
// main thread; group volumes are atomics and need no lock.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"

namespace Engine {

class AudioSource;
class Runtime;

// What a source tells the mixer about how to play it.
struct AudioChannelSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  std::shared_ptr<AudioMixerGroup> output;  // null: straight to the output
};

class AudioSystem {
 public:
  static constexpr int SampleRate = 44100;
  static constexpr int Channels = 2;

  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& Output() { return *_output; }

  // Overwrites `out` (frames * Channels floats) with the next `frames` of the
  // mix, hard-limited to [-1, 1], and advances every playing source.
  void Mix(float* out, int frames);
  // Advances every playing source by `frames` exactly as Mix would, for an
  // output nobody hears: no sample is worked out.
  void Skip(int frames);

  // The mixer side of one audio source; it lives as long as the source holds it.
  struct Channel;
  std::shared_ptr<Channel> OpenChannel(const AudioChannelSettings& settings);
  void Configure(Channel& channel, const AudioChannelSettings& settings);
  // A main voice restarts the channel's clip; a one-shot plays beside it, once.
  void Start(Channel& channel, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
  void Stop(Channel& channel);
  void SetPaused(Channel& channel, bool paused);
  // Some voice is sounding (a paused channel is not playing).
  bool IsPlaying(const Channel& channel) const;
  // Seconds into the main voice's clip; 0 without one.
  float PlaybackTime(const Channel& channel) const;

  // The source plays at this frame's late update if it is still active,
  // enabled and set to play on awake then, so creation steps of other
  // components in the same frame may still switch that off.
  void PlayOnAwakeLater(AudioSource& source);

 private:
  void LateUpdate();
  // Plays each voice of every playing channel on; a voice that has played to its end leaves.
  template <class PlayOn>
  void PlayChannels(PlayOn playOn);

  Runtime& _runtime;
  std::unique_ptr<AudioOutput> _output;
  mutable std::mutex _mutex;
  std::vector<std::weak_ptr<Channel>> _channels;
  std::vector<Ref<AudioSource>> _awaitingPlayOnAwake;
};

}  // namespace Engine

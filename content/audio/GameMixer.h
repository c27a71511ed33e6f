#pragma once
// The game's audio mixer, one per runtime: the music, the board and interface
// sounds, and the battle sounds each go through a group of their own, whose
// volume is the exposed parameter "Music", "Sound" or "AllVolume". The
// settings switches drive those parameters; sources pick a group here.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace Engine {
class Runtime;
}

namespace Content::Audio {

class GameMixer {
 public:
  explicit GameMixer(Engine::Runtime& runtime);
  static GameMixer& Current();

  const std::shared_ptr<Engine::AudioMixer>& Mixer() const { return _mixer; }
  const std::shared_ptr<Engine::AudioMixerGroup>& MusicGroup() const { return _music; }
  // Board and interface sounds.
  const std::shared_ptr<Engine::AudioMixerGroup>& SoundGroup() const { return _sound; }
  const std::shared_ptr<Engine::AudioMixerGroup>& BattleGroup() const { return _battle; }

 private:
  std::shared_ptr<Engine::AudioMixer> _mixer;
  std::shared_ptr<Engine::AudioMixerGroup> _music;
  std::shared_ptr<Engine::AudioMixerGroup> _sound;
  std::shared_ptr<Engine::AudioMixerGroup> _battle;
};

// A child of `parent` that plays `clip` when asked, through the sound group, so
// that the settings' sound switch silences it.
Engine::AudioSource* AttachSound(Engine::Transform& parent, const char* name,
                                 std::shared_ptr<const Engine::AudioClip> clip);

}  // namespace Content::Audio

/*
 * Builds the mixer with its three groups and routes new sound sources into it; AttachSound finds
 * the mixer through the current runtime's services, so a runtime must be current when it is
 * called.
 */
#include "content/audio/GameMixer.h"

#include "engine/core/Runtime.h"

namespace Content::Audio {

GameMixer::GameMixer(Engine::Runtime& /*runtime*/)
    : _mixer(std::make_shared<Engine::AudioMixer>("GameMixer")),
      _music(_mixer->AddGroup("Music")),
      _sound(_mixer->AddGroup("Sound")),
      _battle(_mixer->AddGroup("Battle")) {
  _mixer->ExposeParameter("Music", _music);
  _mixer->ExposeParameter("Sound", _sound);
  // Despite its name, this parameter drives the battle group alone, not the music or board sounds.
  _mixer->ExposeParameter("AllVolume", _battle);
}

GameMixer& GameMixer::Current() { return Engine::Runtime::Current().Service<GameMixer>(); }

Engine::AudioSource* AttachSound(Engine::Transform& parent, const char* name,
                                 std::shared_ptr<const Engine::AudioClip> clip) {
  auto* source = Engine::Runtime::Current().CreateObject(name, &parent)->AddComponent<Engine::AudioSource>();
  source->SetClip(std::move(clip));
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(GameMixer::Current().SoundGroup());
  return source;
}

}  // namespace Content::Audio

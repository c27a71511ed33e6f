#include "content/audio/MusicContent.h"

#include "content/audio/GameMixer.h"
#include "content/audio/MusicLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "game/settings/Music.h"

namespace Content::Audio {

Engine::GameObject* BuildMusic() {
  Engine::GameObject* object = Engine::Runtime::Current().CreateObject("Music");
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->SetClip(MusicLoop());
  source->SetLoop(true);
  source->SetVolume(0.6f);
  source->SetPlayOnAwake(false);  // the Music service starts it
  source->SetOutputAudioMixerGroup(GameMixer::Current().MusicGroup());
  object->AddComponent<Music>();
  return object;
}

}  // namespace Content::Audio

#pragma once
// The background music: plays its object's audio source from the start of
// the scene that holds it. Unlike other services it lives with its scene, so
// each scene starts the music again.
#include "engine/audio/AudioSource.h"
#include "game/shell/Singleton.h"

class Music : public Core::Singleton<Music> {
 public:
  // Replaces the base creation step, which would keep the object across scenes.
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::AudioSource> _audioSource;
};

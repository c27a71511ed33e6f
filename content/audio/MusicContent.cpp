#include "content/audio/MusicContent.h"

#include "content/audio/GameMixer.h"
#include "content/audio/MusicLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "game/settings/Music.h"

namespace Content::Audio {
namespace {

// While the loop is still being rendered the scene opens without waiting for
// it: its source gets the loop, and starts it as the Music service would have,
// in the first frame after the rendering is done.
class MusicLoopArrival : public Engine::Component {
 public:
  void Update() override {
    if (MusicLoopIsBeingRendered()) return;
    auto* source = GetComponent<Engine::AudioSource>();
    source->SetClip(MusicLoop());
    source->Play();
    Engine::Runtime::Current().Destroy(this);
  }
};

}  // namespace

Engine::GameObject* BuildMusic() {
  Engine::GameObject* object = Engine::Runtime::Current().CreateObject("Music");
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->SetLoop(true);
  source->SetVolume(0.6f);
  source->SetPlayOnAwake(false);  // the Music service starts it
  source->SetOutputAudioMixerGroup(GameMixer::Current().MusicGroup());
  if (MusicLoopIsBeingRendered()) {
    object->AddComponent<MusicLoopArrival>();
  } else {
    source->SetClip(MusicLoop());
  }
  object->AddComponent<Music>();
  return object;
}

}  // namespace Content::Audio

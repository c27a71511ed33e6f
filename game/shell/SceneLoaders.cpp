/*
 * Passes load requests to the runtime's scene manager, by name alone or, for the fight scene, with
 * an object list as argument.
 */
#include "game/shell/SceneLoaders.h"

#include "engine/core/Runtime.h"

template <const char* SceneName>
std::shared_ptr<Engine::AsyncOperation> NamedSceneLoader<SceneName>::LoadAsync(Engine::LoadSceneMode mode) {
  return Engine::Runtime::Current().Scenes().LoadSceneAsync(SceneName, mode);
}

// LoadAsync is defined in this source file, so each scene name needs its instantiation here;
// without one, calls from other files would not link.
template class NamedSceneLoader<SceneNames::MergeScene>;
template class NamedSceneLoader<SceneNames::InitialScene>;
template class NamedSceneLoader<SceneNames::Loading_Screen>;
template class NamedSceneLoader<SceneNames::Home_Screen>;
template class NamedSceneLoader<SceneNames::DemoScene>;
template class NamedSceneLoader<SceneNames::SampleScene>;

std::shared_ptr<Engine::AsyncOperation> FightScene::LoadAsync(MergeObjectList argument, Engine::LoadSceneMode mode) {
  return Engine::Runtime::Current().Scenes().LoadSceneWithArgument(Name, std::move(argument), mode);
}

#pragma once
// One loader per scene of the build list. Each starts loading its scene and
// returns at once; the scene opens at the end of the frame.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace Vantor::Merge {
class MergeObject;
}

// The argument that carries the board's stacks into the battle.
using MergeObjectList = std::shared_ptr<std::vector<Engine::Ref<Vantor::Merge::MergeObject>>>;

template <const char* SceneName>
class NamedSceneLoader {
 public:
  static constexpr const char* Name = SceneName;
  static void Load(Engine::LoadSceneMode mode) { LoadAsync(mode); }
  static std::shared_ptr<Engine::AsyncOperation> LoadAsync(Engine::LoadSceneMode mode);
};

namespace SceneNames {
inline constexpr char MergeScene[] = "MergeScene";
inline constexpr char FightScene[] = "FightScene";
inline constexpr char InitialScene[] = "InitialScene";
inline constexpr char Loading_Screen[] = "Loading_Screen";
inline constexpr char Home_Screen[] = "Home_Screen";
inline constexpr char DemoScene[] = "DemoScene";
inline constexpr char SampleScene[] = "SampleScene";
}  // namespace SceneNames

class MergeScene : public NamedSceneLoader<SceneNames::MergeScene> {};
class InitialScene : public NamedSceneLoader<SceneNames::InitialScene> {};
class Loading_Screen : public NamedSceneLoader<SceneNames::Loading_Screen> {};
class Home_Screen : public NamedSceneLoader<SceneNames::Home_Screen> {};
class DemoScene : public NamedSceneLoader<SceneNames::DemoScene> {};
class SampleScene : public NamedSceneLoader<SceneNames::SampleScene> {};

class FightScene {
 public:
  static constexpr const char* Name = SceneNames::FightScene;
  static void Load(MergeObjectList argument, Engine::LoadSceneMode mode) { LoadAsync(std::move(argument), mode); }
  static std::shared_ptr<Engine::AsyncOperation> LoadAsync(MergeObjectList argument, Engine::LoadSceneMode mode);
};

#pragma once
// A headless game with a player's finger: objects found by name, interface
// elements clicked at their centres on screen, the ad service and analytics
// switched on as the start sequence would, and the events reported so far.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppmetricaManager.h"
#include "game/settings/Localizator.h"
#include "tests/game/GameFixture.h"

namespace Testing {

class PlayerFixture : public GameFixture {
 protected:
  // Under the default SDK times a video has loaded 1.5 s after Init (0.5 s init, 1 s load).
  static constexpr double UntilAdsLoaded = 1.6;

  void SetUp() override {
    GameFixture::SetUp();
    pointer = std::make_unique<Engine::ScriptedPointer>(*runtime);
  }
  void TearDown() override {
    pointer.reset();
    GameFixture::TearDown();
  }

  Engine::AdMediation& Sdk() { return runtime->Service<Engine::AdMediation>(); }

  // The persistent services of the start scene: analytics on, the ad SDK started.
  void StartServices(Engine::AdSettings settings = {}) {
    Localization::Localizator::Instance()->Init(Localization::TypeLanguage::EN);
    runtime->Service<Engine::AnalyticsSink>().Start();
    Core::AppmetricaManager::Instance()->Init();
    Sdk().Configure(std::move(settings));
    Core::AdManager::Instance()->Init(true);
  }

  // Analytics events since the services started, without the start event.
  std::vector<std::string> Events() const {
    auto names = Engine::AnalyticsLog::ReadNames(runtime->Service<Engine::AnalyticsSink>().FilePath());
    std::erase(names, "Start app");
    return names;
  }
  void ForgetEvents() {
    std::filesystem::remove(runtime->Service<Engine::AnalyticsSink>().FilePath());
  }

  Engine::GameObject* Find(const std::string& name) const {
    std::function<Engine::GameObject*(Engine::GameObject&)> search = [&](Engine::GameObject& object) {
      if (object.Name() == name && !object.IsDestroyPending()) return &object;
      for (Engine::Transform* child : object.transform().Children())
        if (Engine::GameObject* found = search(child->gameObject())) return found;
      return static_cast<Engine::GameObject*>(nullptr);
    };
    for (Engine::Scene* scene : runtime->LoadedScenes())
      for (Engine::GameObject* root : scene->RootObjects())
        if (Engine::GameObject* found = search(*root)) return found;
    ADD_FAILURE() << "no object named " << name;
    return nullptr;
  }
  template <class T>
  T* Get(const std::string& name) const {
    Engine::GameObject* object = Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  // A press and a release at the centre of the element on screen.
  void Click(const std::string& name) {
    Engine::GameObject* object = Find(name);
    ASSERT_NE(object, nullptr);
    const auto rect = Engine::UI::RectTransform::Of(*object).ScreenRect();
    ASSERT_TRUE(rect.has_value()) << name << " is not on screen";
    Tap(rect->Center());
  }
  void Tap(Engine::Vector2 at) {
    pointer->Press(at);
    Step();
    pointer->Release();
    Step();
  }
  // Press, move over a few frames, release: as a finger drags.
  void Drag(Engine::Vector2 from, Engine::Vector2 to) {
    pointer->Press(from);
    Step();
    constexpr int Moves = 8;
    for (int i = 1; i <= Moves; ++i) {
      pointer->MoveTo(from + (to - from) * (static_cast<float>(i) / Moves));
      Step();
    }
    pointer->Release();
    Step();
  }

  // A restart of the game over the same data folder.
  void Restart() {
    pointer.reset();
    MakeRuntime();
    pointer = std::make_unique<Engine::ScriptedPointer>(*runtime);
  }

  std::unique_ptr<Engine::ScriptedPointer> pointer;
};

}  // namespace Testing

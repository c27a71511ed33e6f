/*
 * Tests the singleton base through two small services: one keeps the base's Awake and counts its
 * OnAwake calls, the other replaces Awake with an empty body. The cases cover creation on demand,
 * the choice between several copies, and the refusal to hand out an instance after quitting. The
 * call count is static and survives from test to test, so SetUp resets it.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

namespace {

class CounterService : public Core::Singleton<CounterService> {
 public:
  static inline int awakeCalls = 0;
  int value = 0;

 protected:
  void OnAwake() override { ++awakeCalls; }
};

// A service with a creation step of its own lives with its scene.
class SceneService : public Core::Singleton<SceneService> {
 public:
  // The empty body replaces the base's own handling at creation, so two copies can exist side by
  // side until Instance sorts them out.
  void Awake() override {}
};

class SingletonTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CounterService::awakeCalls = 0;
    runtime->Scenes().Register("First", [] { Engine::Runtime::Current().CreateObject("svc")->AddComponent<CounterService>(); });
    runtime->Scenes().Register("Second", [] { Engine::Runtime::Current().CreateObject("svc")->AddComponent<CounterService>(); });
  }
};

TEST_F(SingletonTest, InstanceWithNoCopyMakesOneWhoseOnAwakeHasRun) {
  CounterService* made = CounterService::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(CounterService::awakeCalls, 1);
  EXPECT_EQ(made->gameObject().Name(), "");
  EXPECT_EQ(CounterService::Instance(), made);
  EXPECT_EQ(runtime->FindObjectsOfType<CounterService>().size(), 1u);
}

TEST_F(SingletonTest, ACopyBroughtByANewSceneIsRemovedAndTheOldOneKept) {
  runtime->Scenes().LoadScene("First");
  Step();
  CounterService* original = CounterService::Instance();
  // The value marks the original. A fresh copy would hold 0, so reading 42 at the end shows that
  // the old state survived.
  original->value = 42;
  runtime->Scenes().LoadScene("Second");
  Step(2);
  auto alive = runtime->FindObjectsOfType<CounterService>();
  ASSERT_EQ(alive.size(), 1u);
  EXPECT_EQ(alive[0], original);
  EXPECT_EQ(CounterService::Instance()->value, 42);
  EXPECT_EQ(CounterService::awakeCalls, 2) << "the duplicate still ran its OnAwake before it went";
}

TEST_F(SingletonTest, InstanceRemovesExtraComponentsButKeepsTheirObjects) {
  Engine::GameObject* a = Make("a");
  Engine::GameObject* b = Make("b");
  runtime->BeginBuild();  // two copies in one scene, as scene data would hold them
  a->AddComponent<SceneService>();
  b->AddComponent<SceneService>();
  runtime->EndBuild();
  // The copy added first is chosen. The other component is gone after the next step, while its
  // object b remains.
  EXPECT_EQ(SceneService::Instance(), a->GetComponent<SceneService>());
  Step();
  EXPECT_EQ(b->GetComponent<SceneService>(), nullptr);
  EXPECT_TRUE(Engine::Ref<Engine::GameObject>(b));
}

TEST_F(SingletonTest, AfterTheQuitNotificationInstanceYieldsNothing) {
  // A copy is made before quitting, so the later null is not just the result of never having had
  // one. The count staying at 1 shows that no replacement was made either.
  CounterService::Instance();
  runtime->RequestQuit();
  Step();
  EXPECT_TRUE(Core::Singleton<>::Quitting);
  EXPECT_EQ(CounterService::Instance(), nullptr);
  EXPECT_EQ(CounterService::awakeCalls, 1);
}

}  // namespace

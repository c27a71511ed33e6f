/*
 * Checks how scenes and templates are loaded, what survives a change of scene and in which order
 * the objects hear of it. The components append their lifecycle steps to one shared log, which the
 * fixture clears before each test. A load is only noted when it is asked for; the next Step closes
 * the old scene, builds the new one and delivers the argument. Each test therefore steps once
 * after a load before it looks at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

std::vector<std::string> g_log;
using Payload = std::shared_ptr<std::vector<int>>;

// Takes a scene argument of one type, here a shared list. It keeps the pointer and the number of
// deliveries, so a test can tell the same list from a copy and one delivery from two.
class Receiver : public Component, public SceneArgumentHandler<Payload> {
 public:
  Payload received;
  int deliveries = 0;
  void OnSceneLoaded(Payload argument) override {
    received = argument;
    ++deliveries;
    g_log.push_back("OnSceneLoaded");
  }
  // The text depends on whether the argument is already there, which puts the order of delivery
  // and Awake into the log itself.
  void Awake() override { g_log.push_back(received ? "Awake with argument" : "Awake without argument"); }
  void OnEnable() override { g_log.push_back("OnEnable"); }
  void Start() override { g_log.push_back("Start"); }
};

class Marker : public Component {
 public:
  void OnDestroy() override { g_log.push_back("Marker.OnDestroy"); }
};

class SceneTest : public Testing::EngineFixture {
 protected:
  // The base class makes the runtime, so it has to run first. The order of registering gives the
  // build indices: Start is 0 and Battle is 1.
  void SetUp() override {
    EngineFixture::SetUp();
    g_log.clear();
    runtime->Scenes().Register("Start", [] { Runtime::Current().CreateObject("start object")->AddComponent<Marker>(); });
    runtime->Scenes().Register("Battle", [] {
      auto* root = Runtime::Current().CreateObject("battle root");
      Runtime::Current().CreateObject("handler", &root->transform())->AddComponent<Receiver>();
      auto* hidden = Runtime::Current().CreateObject("hidden handler");
      hidden->AddComponent<Receiver>();
      // The object is switched off only after it has its Receiver, and still no Awake of it may
      // show up in the log: the lifecycle steps wait until the scene is built.
      hidden->SetActive(false);
    });
  }
};

TEST_F(SceneTest, TheArgumentReachesActiveHandlersOnceBeforeAnyOtherStep) {
  runtime->Scenes().LoadScene("Start");
  Step();
  auto payload = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
  runtime->Scenes().LoadSceneWithArgument("Battle", payload);
  EXPECT_EQ(runtime->ActiveScene().Name(), "Start") << "loading takes effect at the end of the frame";
  Step();
  EXPECT_EQ(runtime->ActiveScene().Name(), "Battle");
  EXPECT_EQ(runtime->ActiveScene().BuildIndex(), 1);
  auto receivers = runtime->FindObjectsOfType<Receiver>();
  ASSERT_EQ(receivers.size(), 1u) << "the inactive handler is not found";
  EXPECT_EQ(receivers[0]->received.get(), payload.get()) << "the same list object arrives";
  EXPECT_EQ(receivers[0]->deliveries, 1);
  // The old scene is gone before the new one hears anything, then the argument comes ahead of
  // Awake and OnEnable. Each step appears once, so the hidden handler had none of them.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Marker.OnDestroy", "OnSceneLoaded", "Awake with argument", "OnEnable"}));
  Step();
  // Start belongs to the frame after the load, which is why it is missing from the log above.
  EXPECT_EQ(g_log.back(), "Start");
  // With true the search takes in inactive objects, so the hidden handler is now found, and
  // nothing was delivered to it.
  auto all = runtime->FindObjectsOfType<Receiver>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->deliveries, 0);
}

TEST_F(SceneTest, SurvivorsKeepRunningAndTheirHandlesStayValid) {
  runtime->Scenes().LoadScene(0);
  Step();
  GameObject* keeper = runtime->CreateObject("keeper");
  GameObject* child = runtime->CreateObject("child", &keeper->transform());
  runtime->DontDestroyOnLoad(child);  // marks the whole hierarchy through its root
  Ref<GameObject> keeperRef(keeper);
  // An ordinary object of the first scene, as a contrast to the kept one.
  Ref<GameObject> loser(&runtime->FindObjectOfType<Marker>()->gameObject());
  runtime->Scenes().LoadScene("Battle");
  Step();
  EXPECT_TRUE(keeperRef);
  EXPECT_FALSE(loser);
  EXPECT_EQ(keeper->GetScene(), &runtime->SurvivorScene());
  // This takes back the protection: the object belongs to the active scene again and goes with the
  // next load.
  runtime->MoveGameObjectToScene(keeper, runtime->ActiveScene());
  runtime->Scenes().LoadScene("Start");
  Step();
  EXPECT_FALSE(keeperRef) << "moved back into the active scene, it goes with it";
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError) {
  runtime->Scenes().LoadScene("Nowhere");
  // Two scenes are registered, so index 7 is out of range. Neither this nor the unknown name may
  // leave a load waiting.
  runtime->Scenes().LoadScene(7);
  EXPECT_FALSE(runtime->Scenes().HasPending());
}

class Counter : public Component {
 public:
  int value = 0;
  // Tells an object that went through its lifecycle from one that was only built.
  bool awoken = false;
  void Awake() override { awoken = true; }
};

TEST_F(SceneTest, TemplatesHaveADormantInstanceAndBuildFreshCopies) {
  // The builder fills in a root it is handed and is run again for each copy, so it must not depend
  // on state left by an earlier run.
  runtime->Templates().Register("Crate", [](GameObject& root) {
    root.AddComponent<Counter>()->value = 7;
    auto* lid = Runtime::Current().CreateObject("lid", &root.transform());
    lid->transform().SetLocalPosition({0, 1, 0});
  });
  TemplateRef<Counter> crate{"Crate"};
  Counter* dormant = crate.Dormant();
  ASSERT_NE(dormant, nullptr);
  EXPECT_EQ(dormant->value, 7);
  EXPECT_FALSE(dormant->awoken) << "the dormant instance gets no lifecycle";
  EXPECT_TRUE(runtime->FindObjectsOfType<Counter>().empty()) << "and is in no scene";

  Counter* copy = crate.Instantiate({5, 0, 0}, Quaternion::Identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->awoken);
  // The lid is 1 above its root, and the root was placed at x 5, which gives (5, 1, 0).
  EXPECT_EQ(copy->transform().Find("lid")->Position(), (Vector3{5, 1, 0}));
  copy->value = 9;
  // The template is looked up by the name the copy carries. The 9 written to the live copy is
  // therefore not taken over, and the builder's 7 is back.
  GameObject* again = runtime->Templates().Instantiate(copy->gameObject().TemplateName(), {}, Quaternion::Identity());
  EXPECT_EQ(again->GetComponent<Counter>()->value, 7) << "copying a live object builds its template afresh";

  GameObject* parent = Make("parent");
  parent->transform().SetPosition({0, 0, 10});
  GameObject* child = runtime->Templates().InstantiateAsChild("Crate", parent->transform());
  // The child stands at its parent's origin: z 10 comes from the parent and y 1 from the lid's own
  // offset.
  EXPECT_EQ(child->transform().Find("lid")->Position(), (Vector3{0, 1, 10}));
}

TEST_F(SceneTest, FindSearchesEveryLoadedSceneOnActiveObjects) {
  Make("a")->AddComponent<Counter>();
  GameObject* off = Make("b");
  off->AddComponent<Counter>();
  off->SetActive(false);
  GameObject* kept = Make("c");
  kept->AddComponent<Counter>();
  runtime->DontDestroyOnLoad(kept);
  // The plain object and the kept one count, although they are in different scenes. The one
  // switched off is added only by the search with true.
  EXPECT_EQ(runtime->FindObjectsOfType<Counter>().size(), 2u);
  EXPECT_EQ(runtime->FindObjectsOfType<Counter>(true).size(), 3u);
}

}  // namespace

namespace {

// Leaves a marker object behind when it is disabled, as a careless service lookup would.
class LeavesSomethingBehind : public Component {
 public:
  // Static, because the component is gone by the time the test reads it.
  static inline Ref<GameObject> left;
  void OnDisable() override { left = Runtime::Current().CreateObject("made while closing"); }
};

TEST_F(SceneTest, ObjectsMadeWhileAScenesObjectsGoAreNotLeftInNoScene) {
  runtime->Scenes().LoadScene("Start");
  Step();
  Make("careless")->AddComponent<LeavesSomethingBehind>();
  // Closing the first scene disables the careless object, whose OnDisable makes a new object in
  // the middle of the clearing.
  runtime->Scenes().LoadScene("Battle");
  Step();
  EXPECT_FALSE(LeavesSomethingBehind::left) << "it was made in the closing scene and goes with it";
  // Besides the empty handle, no loaded scene may still list the object among its roots.
  for (Scene* scene : runtime->LoadedScenes())
    for (GameObject* root : scene->RootObjects()) EXPECT_NE(root->Name(), "made while closing");
}

}  // namespace

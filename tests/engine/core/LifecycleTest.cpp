/*
 * Pins down the order in which the engine calls component hooks, from adding a component to
 * quitting. Recorder components append their tag and the hook's name to one global list, and a
 * test steps frames and compares that list with the expected sequence. The list is shared by all
 * recorders, so the order across components and objects shows as well. Tests clear it where only
 * the calls after a certain point matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "R") : _tag(std::move(tag)) {}
  void Awake() override { g_calls.push_back(_tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(_tag + ".Start"); }
  void Update() override { g_calls.push_back(_tag + ".Update"); }
  void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }
  void OnApplicationQuit() override { g_calls.push_back(_tag + ".Quit"); }

 private:
  std::string _tag;
};

// Its hooks are all Recorder's: the engine calls hooks a class inherits from
// any class between it and Component.
class InheritingRecorder : public Recorder {
 public:
  InheritingRecorder() : Recorder("I") {}
};

class Thrower : public Component {
 public:
  void Update() override { throw ArgumentException("bad argument text"); }
};

// In its Start it switches on components waiting to start and adds one of its own.
class Enabler : public Component {
 public:
  // Filled in by the test before the frame in which Start runs; the pointers are not owned and
  // must still be valid then.
  std::vector<Component*> toEnable;
  void Start() override {
    for (Component* component : toEnable) component->SetEnabled(true);
    gameObject().AddComponent<Recorder>("N");
  }
};

class LifecycleTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Also drops whatever the previous test's objects recorded while they were torn down.
    g_calls.clear();
  }
  using Calls = std::vector<std::string>;
};

TEST_F(LifecycleTest, AddingToActiveObjectRunsAwakeAndEnableAtOnceAndStartNextFrame) {
  GameObject* go = Make();
  go->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable"}));
  Step();
  // Start and the first Update come in the same frame.
  EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
  GameObject* go = Make();
  go->SetActive(false);
  go->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  // Awake runs once, at the first activation; later ones only toggle OnEnable and OnDisable. Start
  // is absent because no frame has been stepped since.
  EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsNotStartedUntilEnabled) {
  GameObject* go = Make();
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  Step(2);
  // Awake and OnEnable had already run when the component was added. Switching it off before the
  // first frame holds back only Start and Update, for as many frames as it stays off.
  EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable", "R.OnDisable"}));
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(g_calls, (Calls{"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndEmptiesHandles) {
  GameObject* parent = Make("parent");
  GameObject* child = Make("child", &parent->transform());
  child->AddComponent<Recorder>("C");
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  Step();
  g_calls.clear();
  runtime->Destroy(parent);
  EXPECT_TRUE(parentRef) << "a destroyed object still answers during its frame";
  Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // Destroying the parent takes the child along, but only at the end of the frame, so the child
  // still gets its Update. OnDisable comes before OnDestroy.
  EXPECT_EQ(g_calls, (Calls{"C.Update", "C.OnDisable", "C.OnDestroy"}));
  EXPECT_THROW((void)parentRef->Name(), NullReferenceException);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheOthers) {
  GameObject* go = Make();
  auto* a = go->AddComponent<Recorder>("A");
  go->AddComponent<Recorder>("B");
  Ref<Recorder> aRef(a);
  runtime->Destroy(a);
  Step();
  EXPECT_FALSE(aRef);
  EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, FailureInAHookIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  Make()->AddComponent<Thrower>();
  Make()->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(log.Contains("Unhandled ArgumentException in Update: bad argument text"));
  // The recorder was added after the thrower, so its Update would be lost if the exception ended
  // the frame.
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "R.Update"), g_calls.end());
}

TEST_F(LifecycleTest, QuitNotifiesEveryComponentBeforeAnyIsDestroyed) {
  Make()->AddComponent<Recorder>("A");
  Make()->AddComponent<Recorder>("B");
  Step();
  g_calls.clear();
  runtime->RequestQuit();
  Step();
  ASSERT_GE(g_calls.size(), 4u);
  // The quit takes effect after the frame's updates, which fill the first two places of the list.
  EXPECT_EQ(g_calls[2], "A.Quit");
  EXPECT_EQ(g_calls[3], "B.Quit");
  EXPECT_EQ(g_calls[4], "A.OnDisable");
  EXPECT_TRUE(runtime->HasQuit());
}

// Starts and ticks keep the order in which the components were added,
// whenever each became due: one switched on by a Start earlier in the pass
// waits for the next frame and then ticks before those added after it, one
// later in the pass starts in it, and one a Start adds starts in the same pass.
TEST_F(LifecycleTest, StartsAndTicksKeepTheOrderOfAddingWheneverEachBecomesDue) {
  GameObject* object = Make();
  auto* first = object->AddComponent<Recorder>("1");
  first->SetEnabled(false);
  auto* enabler = object->AddComponent<Enabler>();
  auto* third = object->AddComponent<Recorder>("3");
  third->SetEnabled(false);
  object->AddComponent<Recorder>("4");
  enabler->toEnable = {first, third};
  // Clears the list before stepping, so Awake and OnEnable of a component added between two frames
  // do not appear in the result.
  const auto frame = [&] {
    g_calls.clear();
    Step();
    return g_calls;
  };
  // The enabler sits second. Component 1 lies behind it in the pass and misses its Start, 3 lies
  // ahead and gets it, and N joins at the end. The enabler itself records nothing.
  EXPECT_EQ(frame(), (Calls{"1.OnEnable", "3.OnEnable", "N.Awake", "N.OnEnable", "3.Start", "4.Start", "N.Start",
                            "3.Update", "4.Update", "N.Update"}));
  auto* fifth = object->AddComponent<Recorder>("5");
  // Component 1 starts a frame late yet ticks first, by its place of adding. N was added during
  // the previous frame and so ticks before 5.
  EXPECT_EQ(frame(), (Calls{"1.Start", "5.Start", "1.Update", "3.Update", "4.Update", "N.Update", "5.Update"}));
  runtime->Destroy(fifth);  // the last one added goes
  // A component destroyed by itself gets no Update in its last frame, unlike one whose whole
  // object is destroyed.
  EXPECT_EQ(frame(), (Calls{"1.Update", "3.Update", "4.Update", "N.Update", "5.OnDisable", "5.OnDestroy"}));
  object->AddComponent<Recorder>("6");
  // The newcomer goes to the end, also after the last one was removed.
  EXPECT_EQ(frame(), (Calls{"6.Start", "1.Update", "3.Update", "4.Update", "N.Update", "6.Update"}));
}

TEST_F(LifecycleTest, HooksInheritedFromAClassBetweenAComponentAndComponentRun) {
  GameObject* object = Make();
  object->AddComponent<InheritingRecorder>();
  object->AddComponent<Component>();  // has no hook at all: nothing to call
  Step();
  runtime->Destroy(object);
  Step();
  // The second Update belongs to the frame in which the object is destroyed.
  EXPECT_EQ(g_calls, (Calls{"I.Awake", "I.OnEnable", "I.Start", "I.Update", "I.Update", "I.OnDisable", "I.OnDestroy"}));
}

}  // namespace

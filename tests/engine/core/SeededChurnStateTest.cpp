// A seeded run of heavy object churn ends in a known state. Objects are made,
// parented, moved, switched off and on and destroyed at random (the engine's
// own seeded generator), their components log every lifecycle step, run
// routines and listen to a shared event that they change while it is raised.
// The fingerprint of the log and of the world at the end was recorded once;
// any change to what the object model does (order of steps, placement
// rounding, who is still alive) changes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WorldHash.h"

using namespace Engine;

namespace {

Testing::Fingerprint* g_log = nullptr;
Event<int>* g_pulse = nullptr;

void Log(const Component& component, const char* step) {
  g_log->Text(component.gameObject().Name());
  g_log->Text(step);
}

class Churner : public Component {
 public:
  void Awake() override { Log(*this, "Awake"); }
  void OnEnable() override {
    Log(*this, "OnEnable");
    g_pulse->Add(this, &Churner::OnPulse);
  }
  void Start() override {
    Log(*this, "Start");
    StartRoutine(Drift());
  }
  void Update() override { transform().Rotate({0, 3, 0}); }
  void OnDisable() override {
    Log(*this, "OnDisable");
    g_pulse->Remove(this, &Churner::OnPulse);
  }
  void OnDestroy() override { Log(*this, "OnDestroy"); }

 private:
  void OnPulse(int beat) {
    g_log->Number(beat);
    Log(*this, "Pulse");
    // Leaving and coming back while the event is raised: neither changes this raise.
    if (Random::Range(0, 8) == 0) {
      g_pulse->Remove(this, &Churner::OnPulse);
      g_pulse->Add(this, &Churner::OnPulse);
    }
  }
  Routine Drift() {
    while (true) {
      co_await Wait(Random::Range(0.05f, 0.4f));
      transform().Translate({Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)});
      Log(*this, "Drift");
    }
  }
};

class SeededChurnTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_log = &_log;
    g_pulse = &_pulse;
    Random::InitState(1234);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    g_log = nullptr;
    g_pulse = nullptr;
  }

  GameObject* Pick() {
    std::erase_if(_objects, [](const Ref<GameObject>& o) { return !o || o->IsDestroyPending(); });
    if (_objects.empty()) return nullptr;
    return _objects[static_cast<size_t>(Random::Range(0, static_cast<int>(_objects.size())))].Get();
  }

  void Create() {
    GameObject* parent = Random::Range(0, 3) == 0 ? nullptr : Pick();
    GameObject* object = Make("O" + std::to_string(_made++), parent != nullptr ? &parent->transform() : nullptr);
    object->transform().SetLocalPosition({Random::Range(-2.0f, 2.0f), Random::Range(0.0f, 1.0f), 0});
    object->transform().SetLocalEulerAngles({0, Random::Range(0.0f, 360.0f), Random::Range(-20.0f, 20.0f)});
    object->transform().SetLocalScale(Vector3::One() * Random::Range(0.5f, 1.5f));
    if (Random::Range(0, 4) != 0) object->AddComponent<Churner>();
    _objects.emplace_back(object);
  }

  // One random change to the world.
  void Change() {
    const int kind = Random::Range(0, 10);
    if (kind < 4) return Create();
    GameObject* object = Pick();
    if (object == nullptr) return;
    switch (kind) {
      case 4: runtime->Destroy(object, Random::Range(0, 2) == 0 ? 0.0f : Random::Range(0.0f, 0.5f)); break;
      case 5: object->SetActive(!object->ActiveSelf()); break;
      case 6: {
        GameObject* parent = Pick();
        object->transform().SetParent(parent != nullptr && parent != object ? &parent->transform() : nullptr,
                                      Random::Range(0, 2) == 0);
        break;
      }
      case 7: object->transform().SetPosition({Random::Range(-5.0f, 5.0f), 0, Random::Range(-5.0f, 5.0f)}); break;
      case 8:
        if (auto* churner = object->GetComponent<Churner>()) churner->SetEnabled(!churner->Enabled());
        break;
      default:
        if (auto* churner = object->GetComponent<Churner>()) runtime->Destroy(churner);
        break;
    }
  }

  Testing::Fingerprint _log;
  Event<int> _pulse;
  std::vector<Ref<GameObject>> _objects;
  int _made = 0;
};

TEST_F(SeededChurnTest, ASeededRunEndsInTheRecordedState) {
  for (int frame = 0; frame < 240; ++frame) {
    for (int change = 0; change < 6; ++change) Change();
    _pulse.Invoke(frame);
    Step();
  }
  EXPECT_EQ(_made, 560);
  EXPECT_EQ(_log.Value(), 13248355904700070655u) << "lifecycle log";
  EXPECT_EQ(Testing::HashWorld(*runtime), 1493259760656111003u) << "world";
}

}  // namespace

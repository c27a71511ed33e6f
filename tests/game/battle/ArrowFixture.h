#pragma once
// A small arena for arrows: an arrow template that flies 0.5 s to its end
// point, its broken-arrow and spark templates, and stand-in combatants that
// only write down what is done to them.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/Arrow.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/IAttackable.h"
#include "game/battle/ShootArrow.h"
#include "tests/game/GameFixture.h"

namespace Testing {

// A frame time exact in binary, so that flight times add up to whole frames without rounding.
inline constexpr float ArrowFrame = 1.0f / 64.0f;

// A combatant that keeps a log of the calls it receives.
class RecordingCombatant : public Engine::Component, public Vantor::Fight::IAttackable {
 public:
  bool alive = true;
  std::vector<std::string> calls;

  bool IsAlive() const override { return alive; }
  float DamageDelay() const override { return 0.3f; }
  void TakeDamageWithAnimation(int damage) override { calls.push_back("TakeDamageWithAnimation " + std::to_string(damage)); }
  void StartTakeDamage(IAttackable&, Engine::Transform&, int damage, float) override {
    calls.push_back("StartTakeDamage " + std::to_string(damage));
  }
  void FindNewTarget() override { calls.push_back("FindNewTarget"); }
  void PlayTakeDamageAnim() override { calls.push_back("PlayTakeDamageAnim"); }
  void EnemyDied() override { calls.push_back("EnemyDied"); }
  void StopTakeDamage() override { calls.push_back("StopTakeDamage"); }
  void Die() override { calls.push_back("Die"); }
};

class ArrowFixture : public GameFixture {
 protected:
  static constexpr float FlightTime = 0.5f;
  static constexpr int Damage = 7;
  static constexpr Vantor::Fight::TypeDetectableTarget ShooterSide = Vantor::Fight::TypeDetectableTarget::Player;

  void SetUp() override {
    GameFixture::SetUp();
    auto& templates = runtime->Templates();
    templates.Register("Arrow", [this](Engine::GameObject& root) {
      auto* arrow = root.AddComponent<Vantor::Fight::Arrow>();
      arrow->_flySpeed = FlightTime;
      arrow->_flyCurve = flyCurve;
      arrow->_brokenArrowTemplate = {"BrokenArrow"};
      arrow->_collisionEffect = {"Spark"};
      arrow->_flyArrowSound = root.AddComponent<Engine::AudioSource>();
      arrow->_flyArrowSound->SetPlayOnAwake(false);
      arrow->_flyArrowSound->SetClip(Engine::AudioClip::Create("Whistle", 1, 8000, std::vector<float>(8000, 0.1f)));
      auto* tip = root.AddComponent<Engine::SphereCollider>();
      tip->SetRadius(0.1f);
      tip->SetIsTrigger(true);
    });
    templates.Register("BrokenArrow", [](Engine::GameObject& root) {
      root.AddComponent<Vantor::Fight::BrokenArrow>()->_lifeTime = 2;
    });
    templates.Register("Spark", [](Engine::GameObject& root) { root.AddComponent<Engine::ParticleEffect>(); });
  }

  // One frame first, so the shot's first step sees a frame time.
  Vantor::Fight::Arrow* Shoot(Engine::Vector3 from, Engine::Vector3 at, float frameTime = ArrowFrame) {
    runtime->Frame(frameTime);
    Engine::GameObject* archer = Make("Archer");
    archer->transform().SetPosition(from);
    return Vantor::Fight::ShootArrow({"Arrow"}, archer->transform(), at, ShooterSide, Damage);
  }

  // A combatant of `Tag`'s kind on `side`, with a body of radius 0.5 at `position`.
  template <class Tag>
  RecordingCombatant* MakeCombatant(Engine::Vector3 position, Vantor::Fight::TypeDetectableTarget side) {
    Engine::GameObject* object = Make("Combatant");
    object->transform().SetPosition(position);
    object->AddComponent<Tag>()->_targetType = side;
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    return object->AddComponent<RecordingCombatant>();
  }

  void Fly(int frames) { runtime->RunFrames(frames, ArrowFrame); }

  template <class T>
  size_t CountOf() {
    return runtime->FindObjectsOfType<T>().size();
  }

  Engine::AnimationCurve flyCurve;  // flat unless a test sets it before shooting
};

}  // namespace Testing

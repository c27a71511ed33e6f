/*
 * Moves a shot along its arc with a per-frame routine and deals its damage on contact. Init stores
 * the target, the side and the damage, then starts the flight. The flight and the trigger callback
 * work separately, and whichever comes first, the end of the arc or a valid hit, destroys the
 * object.
 */
#include "game/battle/Arrow.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/IAttackable.h"

namespace Vantor::Fight {
namespace {

// Below this a frame's move gives no direction worth turning to.
constexpr float MinimalTurnStep = 0.00001f;

}  // namespace

// Needed before any hit: the damage starts at -1, and a castle throws on negative damage.
void Arrow::Init(Engine::Vector3 target, TypeDetectableTarget targetWarriorType, int damage) {
  _enemyWarriorType = targetWarriorType;
  _target = target;
  _damage = damage;
  if (_flyArrowSound) _flyArrowSound->Play();
  StartRoutine(Fly());
}

Engine::Routine Arrow::Fly() {
  float elapsed = 0;
  const Engine::Vector3 start = transform().Position();
  Engine::Vector3 previous = start;
  while (elapsed < _flySpeed) {
    elapsed += Engine::Time::DeltaTime();
    const float ratio = elapsed / _flySpeed;
    const float height = _flyCurve.Evaluate(ratio);
    // With a flight time of 2 seconds, 0.5 seconds in is ratio 0.25: a quarter of the line plus
    // the curve's height there. The clamp keeps a long last frame from carrying the straight part
    // past the target.
    const Engine::Vector3 position =
        start + (_target - start) * Engine::Mathf::Clamp01(ratio) + Engine::Vector3(0, height, 0);
    transform().SetPosition(position);
    const Engine::Vector3 step = position - previous;
    if (step.Magnitude() > MinimalTurnStep) transform().LookAt(position + step.Normalized());
    previous = position;
    co_await Engine::NextFrame();
  }
  Engine::Runtime::Current().Destroy(&gameObject());
}

void Arrow::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject& struck = other.gameObject();
  const auto* side = struck.GetComponent<AtackableTarget>();
  auto* attackable = struck.GetComponent<IAttackable>();
  // Colliders without a side marker or a damage contract do not stop the arrow either.
  if (side == nullptr || side->TargetType() == _enemyWarriorType || attackable == nullptr) return;

  attackable->TakeDamageWithAnimation(_damage);
  const Engine::Vector3 position = transform().Position();
  const Engine::Quaternion rotation = transform().Rotation();
  _brokenArrowTemplate.Instantiate(position, rotation);
  if (struck.GetComponent<CastleTag>() != nullptr) _collisionEffect.Instantiate(position, rotation);
  Engine::Runtime::Current().Destroy(&gameObject());
}

}  // namespace Vantor::Fight

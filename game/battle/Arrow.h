#pragma once
// An archer's arrow: it flies along a fixed arc to the point where its target
// stood when it was shot, hurts the first combatant of another side it
// touches and leaves a broken arrow there. It does not follow its target.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/math/Vector.h"
#include "game/battle/BrokenArrow.h"
#include "game/battle/TypeDetectableTarget.h"

namespace Vantor::Fight {

class Arrow : public Engine::Component {
 public:
  // Scene data.
  float _flySpeed = 0;  // seconds from the bow to the end point, not a speed
  Engine::AnimationCurve _flyCurve;  // height above the straight line by flight ratio
  Engine::TemplateRef<Engine::ParticleEffect> _collisionEffect;  // where it strikes the castle
  Engine::TemplateRef<BrokenArrow> _brokenArrowTemplate;         // where it strikes any combatant
  Engine::Ref<Engine::AudioSource> _flyArrowSound;

  // `targetWarriorType` is the shooter's own side, which the arrow passes through.
  void Init(Engine::Vector3 target, TypeDetectableTarget targetWarriorType, int damage);

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Routine Fly();

  int _damage = -1;
  Engine::Vector3 _target;
  TypeDetectableTarget _enemyWarriorType = TypeDetectableTarget::Player;
};

}  // namespace Vantor::Fight

#pragma once
// The nearest living combatant that carries the side marker T, within a
// radius. Physics lists the overlapping colliders in a fixed order, and a
// later one replaces the best only when strictly nearer, so of equally near
// candidates the first listed wins and a search repeats itself exactly.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/Warrior.h"
#include "game/battle/ai/IDetector.h"

namespace Vantor::Fight {

template <class T>
class DetectorTarget final : public IDetector {
  static_assert(std::is_base_of_v<AtackableTarget, T>, "a detector looks for one of the side markers");

 public:
  bool TryGetNearbyTarget(Engine::Transform& selfTransform, float maxDistanceForFind,
                          Engine::Transform*& target) const override {
    target = nullptr;
    const Engine::Vector3 origin = selfTransform.Position();
    float bestDistance = 0;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(origin, maxDistanceForFind)) {
      Engine::Transform& candidate = collider->transform();
      const float distance = Engine::Vector3::Distance(origin, candidate.Position());
      // Only one nearer than the best so far is worth the look at its components.
      if (target != nullptr && distance >= bestDistance) continue;
      if (!IsCandidate(collider->gameObject(), selfTransform.gameObject())) continue;
      target = &candidate;
      bestDistance = distance;
    }
    return target != nullptr;
  }

 private:
  static bool IsCandidate(const Engine::GameObject& object, const Engine::GameObject& searcher) {
    // The side marker first: most of what a search meets is of the searcher's own side.
    if (&object == &searcher || object.GetComponent<T>() == nullptr) return false;
    const auto* warrior = object.GetComponent<Warrior>();
    return warrior == nullptr || warrior->IsAlive();
  }
};

}  // namespace Vantor::Fight

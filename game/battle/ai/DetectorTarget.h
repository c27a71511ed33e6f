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
      if (!IsCandidate(collider->gameObject(), selfTransform.gameObject())) continue;
      Engine::Transform& candidate = collider->transform();
      const float distance = Engine::Vector3::Distance(origin, candidate.Position());
      if (target == nullptr || distance < bestDistance) {
        target = &candidate;
        bestDistance = distance;
      }
    }
    return target != nullptr;
  }

 private:
  static bool IsCandidate(const Engine::GameObject& object, const Engine::GameObject& searcher) {
    if (&object == &searcher) return false;
    const auto* warrior = object.GetComponent<Warrior>();
    if (warrior != nullptr && !warrior->IsAlive()) return false;
    return object.GetComponent<T>() != nullptr;
  }
};

}  // namespace Vantor::Fight

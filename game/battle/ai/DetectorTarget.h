#pragma once
// The nearest living combatant that carries the side marker T, within a
// radius: one whose collider a sphere overlap of that radius would list.
// Only the hunted side's roster is looked at. Of equally near candidates the
// one whose collider the overlap lists first wins (the order colliders
// entered the physics world), so a search repeats itself exactly.
#include <cstdint>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/SideRoster.h"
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
    const Engine::GameObject& searcher = selfTransform.gameObject();
    float bestDistance = 0;
    std::uint64_t bestListed = 0;
    for (const auto& reach : SideRoster<T>::Current().Reaches()) {
      if (!Engine::Physics::SphereMayTouchBox(reach.min, reach.max, origin, maxDistanceForFind)) continue;
      Engine::GameObject& object = reach.marker->gameObject();
      if (&object == &searcher || reach.marker->IsDestroyPending()) continue;
      Engine::Transform& candidate = object.transform();
      const float distance = Engine::Vector3::Distance(origin, candidate.Position());
      // Only one at least as near as the best so far is worth the exact test.
      if (target != nullptr && distance > bestDistance) continue;
      std::uint64_t listed = 0;
      if (!Engine::Physics::OverlapSphereLists(object, origin, maxDistanceForFind, listed)) continue;
      if (target != nullptr && distance == bestDistance && listed >= bestListed) continue;
      if (!IsAlive(object)) continue;
      target = &candidate;
      bestDistance = distance;
      bestListed = listed;
    }
    return target != nullptr;
  }

 private:
  static bool IsAlive(const Engine::GameObject& object) {
    const auto* warrior = object.GetComponent<Warrior>();
    return warrior == nullptr || warrior->IsAlive();
  }
};

}  // namespace Vantor::Fight

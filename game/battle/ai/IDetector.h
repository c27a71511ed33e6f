#pragma once
// Finds the combatant a warrior should go for next.
namespace Engine {
class Transform;
}

namespace Vantor::Fight {

class IDetector {
 public:
  virtual ~IDetector() = default;
  // `target` is set to the chosen collider's transform, or to nullptr when
  // nothing fits; the result says which. The transform is valid for the frame.
  virtual bool TryGetNearbyTarget(Engine::Transform& selfTransform, float maxDistanceForFind,
                                  Engine::Transform*& target) const = 0;
};

}  // namespace Vantor::Fight

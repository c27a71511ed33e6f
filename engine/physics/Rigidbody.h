#pragma once
// A rigid body: the colliders on its object and its children (down to the
// next rigid body) move as one. A dynamic body is moved by the simulation and
// writes its pose back to the transform after each step; a kinematic one is
// moved by its transform and pushes dynamic bodies aside.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class PhysicsWorld;
namespace PhysicsBackend {
struct BodyProxy;
class BulletWorld;
}  // namespace PhysicsBackend

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // like Impulse, ignoring mass
};

// Axes the simulation may not move or turn the body along.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float Mass() const { return _mass; }
  // Masses below 1e-7 are raised to it.
  void SetMass(float mass);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic);
  // Linear and angular drag, per second.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float angularDrag);
  RigidbodyConstraints Constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints constraints);

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(Vector3 radiansPerSecond);
  // Kinematic bodies and bodies out of the world ignore forces.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // The simulation has put it to rest until something touches or moves it.
  bool IsSleeping() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  // The backend hands out the handle when the body enters its world and takes it back when it leaves.
  friend class PhysicsBackend::BulletWorld;
  void SettingsChanged();

  PhysicsWorld* _world = nullptr;
  PhysicsBackend::BodyProxy* _proxy = nullptr;
  float _mass = 1.0f;
  bool _useGravity = true;
  bool _isKinematic = false;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  Vector3 _velocity;         // kept while out of the world
  Vector3 _angularVelocity;  // kept while out of the world
};

}  // namespace Engine

#pragma once
// Conversions between the engine's math types and Bullet's (private to the
// physics module).
#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine::PhysicsBackend {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 ToEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion ToEngine(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vector3 position, Quaternion rotation = Quaternion::Identity()) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace Engine::PhysicsBackend

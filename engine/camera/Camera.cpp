/*
 * Computes every matrix and conversion afresh from the transform, the projection settings and the
 * current screen size, so a changed setting counts from the next call. CameraToWorld underlies the
 * view matrix and both point conversions, and FrustumHeightAt sizes the view in both directions,
 * which is what keeps the conversions in step with each other.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace Engine {

Camera* Camera::Main() {
  Runtime& runtime = Runtime::Current();
  std::vector<Camera*> marked;
  for (Camera* camera : runtime.Service<ComponentList<Camera>>().All())
    if (camera->_isMain && camera->Enabled()) marked.push_back(camera);
  // The marked cameras are put in search order first, so with several of them the front of that
  // order wins, not the first listed.
  const std::vector<Camera*> found = runtime.InSearchOrder(marked);
  return found.empty() ? nullptr : found.front();
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  _nearClipPlane = nearPlane;
  _farClipPlane = farPlane;
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// The camera's own scale never distorts what it sees.
Matrix4x4 Camera::CameraToWorld() const {
  return Matrix4x4::TRS(transform().Position(), transform().Rotation(), Vector3::One());
}

Matrix4x4 Camera::ViewMatrix() const {
  Matrix4x4 flipZ = Matrix4x4::Identity();
  // Turns the +Z looking direction into view space's -Z: a point 5 units ahead ends up at z = -5.
  flipZ.At(2, 2) = -1;
  return flipZ * CameraToWorld().Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (!_orthographic) return Matrix4x4::Perspective(_fieldOfView, Aspect(), _nearClipPlane, _farClipPlane);
  const float halfWidth = _orthographicSize * Aspect();
  return Matrix4x4::Orthographic(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                                 _farClipPlane);
}

float Camera::FrustumHeightAt(float distance) const {
  if (_orthographic) return 2 * _orthographicSize;
  // At 60 degrees and distance 10 this is 2 * 10 * tan(30 degrees), about 11.55 units.
  return 2 * distance * std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = CameraToWorld().Inverse().MultiplyPoint3x4(world);
  const float depth = local.z;
  const float halfHeight = FrustumHeightAt(depth) * 0.5f;
  const float halfWidth = halfHeight * Aspect();
  // At depth 0 a perspective view has no extent, so the point falls on the screen's centre instead
  // of dividing by zero. Behind the camera the half sizes are negative and mirror the point; only
  // the returned z tells.
  const float ndcX = halfWidth != 0 ? local.x / halfWidth : 0;
  const float ndcY = halfHeight != 0 ? local.y / halfHeight : 0;
  return {(ndcX + 1) * 0.5f * static_cast<float>(Screen::Width()),
          (ndcY + 1) * 0.5f * static_cast<float>(Screen::Height()), depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // On a screen 1920 pixels wide, x = 1440 gives 0.75 * 2 - 1 = 0.5, halfway from the centre to
  // the right edge.
  const float ndcX = screen.x / static_cast<float>(Screen::Width()) * 2 - 1;
  const float ndcY = screen.y / static_cast<float>(Screen::Height()) * 2 - 1;
  const float halfHeight = FrustumHeightAt(screen.z) * 0.5f;
  const float halfWidth = halfHeight * Aspect();
  return CameraToWorld().MultiplyPoint3x4({ndcX * halfWidth, ndcY * halfHeight, screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
  if (_orthographic) return Ray(nearPoint, transform().Forward());
  // Perspective rays fan out from the camera's position, while orthographic ones all run parallel
  // to its forward axis.
  return Ray(nearPoint, nearPoint - transform().Position());
}

}  // namespace Engine

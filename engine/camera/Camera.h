#pragma once
// A view into the world: the projection the renderer draws with, and the
// conversions between screen points and world points the game's input needs.
// The camera looks along its transform's +Z; its view space is OpenGL-style,
// looking down -Z. Screen points are pixels from the bottom-left corner, and
// their z is the distance in front of the camera in world units.
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"

namespace Engine {

class Camera : public Component {
 public:
  // The first enabled camera on an active object that is marked as main, or nullptr.
  static Camera* Main();

  bool IsMain() const { return _isMain; }
  void SetMain(bool isMain) { _isMain = isMain; }
  float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _nearClipPlane; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetClipPlanes(float nearPlane, float farPlane);
  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  float OrthographicSize() const { return _orthographicSize; }  // half the view's height
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

  float Aspect() const;  // screen width over height
  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  // Height of the view in world units at a distance in front of the camera.
  float FrustumHeightAt(float distance) const;

 private:
  friend class Listed<Camera>;
  Listed<Camera>& Listing() { return _listing; }
  Matrix4x4 CameraToWorld() const;

  Listed<Camera> _listing{*this};  // Main() looks among the cameras, not through the scenes
  bool _isMain = false;
  float _fieldOfView = 60;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000;
  bool _orthographic = false;
  float _orthographicSize = 5;
  Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace Engine

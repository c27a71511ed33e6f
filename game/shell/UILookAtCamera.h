#pragma once
// Keeps a world-space label turned towards the main camera, every frame.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"

namespace UILookAt {

class UILookAtCamera : public Engine::Component {
 public:
  // Turns the object towards the main camera at once (before its first frame,
  // e.g. right after placing it); the null-reference error when there is none.
  void OnValidate();

  void Awake() override;
  void Update() override;

 private:
  void FaceCamera(const Engine::Camera& camera);

  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace UILookAt

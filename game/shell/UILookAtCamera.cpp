/*
 * Awake looks the main camera up once for Update to reuse, while OnValidate looks it up afresh and
 * so does not depend on Awake having run.
 */
#include "game/shell/UILookAtCamera.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

namespace UILookAt {

void UILookAtCamera::Awake() { _camera = Engine::Camera::Main(); }

void UILookAtCamera::Update() { FaceCamera(*_camera); }

void UILookAtCamera::OnValidate() {
  const Engine::Camera* main = Engine::Camera::Main();
  if (main == nullptr) throw Engine::NullReferenceException("There is no main camera!");
  FaceCamera(*main);
}

void UILookAtCamera::FaceCamera(const Engine::Camera& camera) {
  transform().LookAt(camera.transform().Position(), Engine::Vector3::Up());
}

}  // namespace UILookAt

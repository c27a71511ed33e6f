/*
 * Runs two casts in turn at the pointer: an interface raycast, which can reject the position, then
 * a physics ray from the main camera. Awake must run first, because both casts use what it stores.
 */
#include "game/battle/RaycastCheckUnderMouse.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RaycastResult.h"

namespace Vantor::Fight {

void RaycastCheckUnderMouse::Awake() {
  _eventSystem = &Engine::UI::EventSystem::Current();
  _pointerEventData = _eventSystem->Pointer();
  _camera = Engine::Camera::Main();
}

bool RaycastCheckUnderMouse::TryGetWarriorPosition(Engine::Vector3& position) {
  position = Engine::Vector3::Zero();
  if (IsCastedOnUI()) return false;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(_camera->ScreenPointToRay(Engine::Input::MousePosition()), hit)) return false;
  // Whatever lies on the ground's layer takes a warrior, not only the ground itself.
  if (hit.collider->gameObject().Layer() != _ground->gameObject().Layer()) return false;
  position = hit.point;
  return true;
}

bool RaycastCheckUnderMouse::IsCastedOnUI() {
  const Engine::Vector3 pointer = Engine::Input::MousePosition();
  _pointerEventData.position = {pointer.x, pointer.y};
  std::vector<Engine::UI::RaycastResult> results;
  _raycaster->Raycast(_pointerEventData, results);
  // Only the first result counts: an interface object further down the list does not block the
  // pointer when something of another layer comes before it.
  return !results.empty() && results.front().gameObject->Layer() == UILayerMaskID;
}

}  // namespace Vantor::Fight

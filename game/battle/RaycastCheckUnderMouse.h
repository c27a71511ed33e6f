#pragma once
// Turns the pointer into a point of the battlefield ground: nothing while the
// pointer is over the interface, or when the ray from the camera ends off the
// ground's layer or on nothing at all.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "game/battle/Ground.h"

namespace Vantor::Fight {

class RaycastCheckUnderMouse : public Engine::Component {
 public:
  // The layer of interface objects.
  static constexpr int UILayerMaskID = 5;

  // Scene data.
  Engine::Ref<Engine::UI::GraphicRaycaster> _raycaster;
  Engine::Ref<Ground> _ground;

  void Awake() override;

  // The ground point under the pointer; `position` is the zero vector when there is none.
  bool TryGetWarriorPosition(Engine::Vector3& position);

 private:
  bool IsCastedOnUI();

  Engine::UI::EventSystem* _eventSystem = nullptr;
  Engine::UI::PointerEventData _pointerEventData;
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Vantor::Fight

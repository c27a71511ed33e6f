/*
 * Turns a screen point into a ray and tests it against the graphics of the root canvas, from the
 * last drawn to the first. Each graphic that passes the filters is intersected as a plane and then
 * checked against its rectangle in local space. Hits are appended to the caller's list, so several
 * raycasters can fill the same one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
// Overlay elements lie near z = 0; the pointer comes at them from in front.
constexpr float OverlayRayStart = -100000;

// Where the ray meets the graphic's plane, when that point is inside its rectangle.
std::optional<Vector3> HitPoint(const Graphic& graphic, const Ray& ray) {
  const RectTransform& rect = graphic.rectTransform();
  // Layout can move the transform, so it must be current before position and orientation are read.
  rect.UpdateLayout();
  const Transform& placement = graphic.transform();
  const Vector3 normal = placement.Forward();
  const float facing = Vector3::Dot(ray.direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::fabs(facing) < 1e-6f) return std::nullopt;
  const float along = Vector3::Dot(placement.Position() - ray.origin, normal) / facing;
  // A negative value means the plane lies behind the start of the ray.
  if (along < 0) return std::nullopt;
  const Vector3 point = ray.GetPoint(along);
  const Vector3 local = placement.InverseTransformPoint(point);
  if (!rect.GetRect().Contains({local.x, local.y})) return std::nullopt;
  return point;
}
}  // namespace

// Asking for the event system creates the service if needed, which hooks it into the frame.
void GraphicRaycaster::Awake() { EventSystem::Current(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled()) return;
  Canvas* root = canvas->RootCanvas();
  Camera* camera = root->EventCamera();
  if (!root->IsOverlay() && camera == nullptr) return;
  const Vector2 p = eventData.position;
  const Ray ray = camera != nullptr ? camera->ScreenPointToRay({p.x, p.y, 0})
                                    : Ray({p.x, p.y, OverlayRayStart}, Vector3::Forward());

  const std::vector<Graphic*>& graphics = CanvasOrder::Graphics(*root);
  // The index is tested before it is lowered, so three graphics give 2, 1, 0 and an empty list
  // gives no pass, without the unsigned value wrapping inside the loop.
  for (size_t i = graphics.size(); i-- > 0;) {
    Graphic& graphic = *graphics[i];
    // The list covers the whole root, nested canvases included; graphics that belong to another
    // canvas are left to that canvas's own raycaster.
    if (!graphic.RaycastTarget() || graphic.OwningCanvas() != canvas) continue;
    if (!CanvasGroup::AllowsRaycasts(graphic.gameObject())) continue;
    const std::optional<Vector3> point = HitPoint(graphic, ray);
    if (!point) continue;
    RaycastResult hit;
    hit.gameObject = &graphic.gameObject();
    hit.graphic = &graphic;
    hit.canvas = root;
    hit.worldPosition = *point;
    hit.distance = camera != nullptr ? Vector3::Distance(camera->transform().Position(), *point) : 0;
    hit.depth = static_cast<int>(i);
    results.push_back(hit);
  }
}

}  // namespace Engine::UI

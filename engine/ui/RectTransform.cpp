#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {
namespace {
Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

Rect BoundsOf(const std::array<Vector3, 4>& points) {
  Vector2 min{points[0].x, points[0].y}, max = min;
  for (const Vector3& p : points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  _anchorMin = anchor;
  UpdateBranch();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  _anchorMax = anchor;
  UpdateBranch();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  UpdateBranch();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  UpdateBranch();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  _sizeDelta = size;
  UpdateBranch();
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 local = transform().LocalPosition();
  return Vector2{local.x, local.y} - _anchorReference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  UpdateLayout();
  const Vector3 local = transform().LocalPosition();
  const Vector2 placed = _anchorReference + position;
  transform().SetLocalPosition({placed.x, placed.y, local.z});
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = transform().Parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
  if (auto* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) canvas->PlaceOnScreen();
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2::Zero();
  const Vector2 size = _sizeDelta + Multiply(_anchorMax - _anchorMin, parentSize);
  const Vector2 min = Multiply(Vector2::Zero() - _pivot, size);
  return {min.x, min.y, size.x, size.y};
}

// The point inside the parent's rectangle that the pivot sits on when the
// anchored position is zero.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return Vector2::Zero();
  const Rect parentRect = parent->GetRect();
  return parentRect.Min() + Multiply(parentRect.Size(), LerpUnclamped(_anchorMin, _anchorMax, _pivot));
}

void RectTransform::ApplyAnchorReference() const {
  const Vector2 reference = AnchorReference();
  if (reference == _anchorReference) return;
  const Vector3 local = transform().LocalPosition();
  const Vector2 shift = reference - _anchorReference;
  transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  _anchorReference = reference;
}

void RectTransform::UpdateLayout() const {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* rect = this; rect != nullptr; rect = rect->ParentRect()) chain.push_back(rect);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    (*it)->ApplyAnchorReference();
    if (auto* canvas = (*it)->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) canvas->PlaceOnScreen();
  }
}

void RectTransform::UpdateBranch() const {
  UpdateLayout();
  // Parents come before their children in this list.
  for (const RectTransform* rect : gameObject().GetComponentsInChildren<RectTransform>(true))
    rect->ApplyAnchorReference();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  UpdateLayout();
  const Rect r = GetRect();
  const Matrix4x4 toWorld = transform().LocalToWorldMatrix();
  return {toWorld.MultiplyPoint3x4({r.x, r.y, 0}), toWorld.MultiplyPoint3x4({r.x, r.y + r.height, 0}),
          toWorld.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0}),
          toWorld.MultiplyPoint3x4({r.x + r.width, r.y, 0})};
}

std::optional<Rect> RectTransform::ScreenRect() const {
  Canvas* root = RootCanvas();
  if (root == nullptr) return std::nullopt;
  std::array<Vector3, 4> corners = GetWorldCorners();
  if (root->IsOverlay()) return BoundsOf(corners);
  Camera* camera = root->EventCamera();
  if (camera == nullptr) return std::nullopt;
  for (Vector3& corner : corners) corner = camera->WorldToScreenPoint(corner);
  return BoundsOf(corners);
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* root = nullptr;
  for (const Transform* t = &transform(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) root = canvas;
  return root;
}

}  // namespace Engine::UI

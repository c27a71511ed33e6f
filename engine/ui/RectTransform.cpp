#include "engine/ui/RectTransform.h"

#include <algorithm>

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

// Grows whenever elements or canvases change in a way a kept layout cannot see for itself.
std::uint64_t elementChanges = 0;

// Moves on with every change of who sits under whom, of the elements and of the canvases.
std::uint64_t LayoutStamp() { return Transform::HierarchyChangeCount() + elementChanges; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  // Elements below it are now laid out inside it.
  if (object.transform().ChildCount() > 0) ForgetAllLayouts();
  auto* made = object.AddComponent<RectTransform>();
  // On an inactive object it is not placed until a pass finds it, so the
  // branches above are no longer settled.
  made->UnsettleAbove();
  return *made;
}

RectTransform::~RectTransform() { ForgetAllLayouts(); }

void RectTransform::ForgetAllLayouts() { ++elementChanges; }

void RectTransform::SetAnchorMin(Vector2 anchor) {
  _anchorMin = anchor;
  LayoutChanged();
  UpdateBranch();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  _anchorMax = anchor;
  LayoutChanged();
  UpdateBranch();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  LayoutChanged();
  UpdateBranch();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  LayoutChanged();
  UpdateBranch();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  _sizeDelta = size;
  LayoutChanged();
  UpdateBranch();
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                                 Vector2 anchoredPosition) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _pivot = pivot;
  _sizeDelta = size;
  LayoutChanged();
  UpdateBranch();
  SetAnchoredPosition(anchoredPosition);
}

// A screen canvas takes the screen's size in its own units.
void RectTransform::CoverScreen(Vector2 size) {
  if (_anchorMin == Vector2::Zero() && _anchorMax == Vector2::Zero() && _pivot == Vector2{0.5f, 0.5f} &&
      _sizeDelta == size)
    return;
  _anchorMin = _anchorMax = Vector2::Zero();
  _pivot = {0.5f, 0.5f};
  _sizeDelta = size;
  LayoutChanged();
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

RectTransform* RectTransform::ParentRect() const { return Links().parent; }

Canvas* RectTransform::OwnCanvas() const { return Links().canvas; }

// A lookup no longer finds a component marked for destruction, though it lives
// on to the end of the frame: a link to one is looked up again.
const RectTransform::Kept& RectTransform::Links() const {
  Kept& kept = KeptLayout();
  const auto leaving = [](const Component* component) { return component != nullptr && component->IsDestroyPending(); };
  if (kept.linksKnown && !leaving(kept.parent) && !leaving(kept.canvas)) return kept;
  const Transform* parent = transform().Parent();
  kept.parent = parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  kept.canvas = GetComponent<Canvas>();
  kept.linksKnown = true;
  return kept;
}

RectTransform::Kept& RectTransform::KeptLayout() const {
  const std::uint64_t stamp = LayoutStamp();
  if (_kept.stamp != stamp) _kept = Kept{.stamp = stamp};
  return _kept;
}

// A canvas on this element or above it covers the screen before its rectangle is read.
Rect RectTransform::GetRect() const {
  for (const RectTransform* rect = this; rect != nullptr; rect = rect->ParentRect())
    if (Canvas* canvas = rect->OwnCanvas(); canvas != nullptr && canvas->Enabled()) canvas->PlaceOnScreen();
  return LayoutRect();
}

Rect RectTransform::LayoutRect() const {
  Kept& kept = KeptLayout();
  if (kept.rectKnown) return kept.rect;
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent != nullptr ? parent->LayoutRect().Size() : Vector2::Zero();
  const Vector2 size = _sizeDelta + Multiply(_anchorMax - _anchorMin, parentSize);
  const Vector2 min = Multiply(Vector2::Zero() - _pivot, size);
  kept.rect = {min.x, min.y, size.x, size.y};
  kept.rectKnown = true;
  return kept.rect;
}

// The point inside the parent's rectangle that the pivot sits on when the
// anchored position is zero.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return Vector2::Zero();
  const Rect parentRect = parent->LayoutRect();
  return parentRect.Min() + Multiply(parentRect.Size(), LerpUnclamped(_anchorMin, _anchorMax, _pivot));
}

void RectTransform::ApplyAnchorReference() const {
  if (KeptLayout().placed) return;
  const Vector2 reference = AnchorReference();
  if (reference != _anchorReference) {
    const Vector3 local = transform().LocalPosition();
    const Vector2 shift = reference - _anchorReference;
    transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    _anchorReference = reference;
  }
  KeptLayout().placed = true;
}

void RectTransform::UpdateLayout() const {
  if (const RectTransform* parent = ParentRect()) parent->UpdateLayout();
  ApplyAnchorReference();
  if (Canvas* canvas = OwnCanvas(); canvas != nullptr && canvas->Enabled()) canvas->PlaceOnScreen();
}

void RectTransform::UpdateBranch() const {
  UpdateLayout();
  PlaceBranch(transform(), this);
}

// Parents before their children, inactive ones too. A canvas is placed on the
// screen before the first element that is laid out in it. A branch found
// settled (every element placed) is left alone by the next pass; the answer
// says whether a pass from above may leave it alone, which a canvas that
// places itself on the screen forbids.
bool RectTransform::PlaceBranch(const Transform& at, const RectTransform* rect) {
  Canvas* canvas = nullptr;
  if (rect != nullptr) {
    if (const Kept& kept = rect->KeptLayout(); kept.branchPlaced) return !kept.coversScreen;
    rect->ApplyAnchorReference();
    canvas = rect->OwnCanvas();
    if (canvas != nullptr && !canvas->Enabled()) canvas = nullptr;
  }
  bool settled = true;
  bool canvasPlaced = false;
  for (const Transform* child : at.Children()) {
    const RectTransform* childRect = child->gameObject().GetComponent<RectTransform>();
    if (childRect != nullptr && canvas != nullptr && !canvasPlaced) {
      canvas->PlaceOnScreen();
      canvasPlaced = true;
    }
    settled = PlaceBranch(*child, childRect) && settled;
  }
  if (rect == nullptr) return settled;
  const bool coversScreen =
      canvas != nullptr && canvas->GetRenderMode() != RenderMode::WorldSpace && canvas->IsRootCanvas();
  // Placing the canvas may have changed this element's own anchoring.
  if (Kept& kept = rect->KeptLayout(); settled && kept.placed) {
    kept.branchPlaced = true;
    kept.coversScreen = coversScreen;
  }
  return settled && !coversScreen;
}

void RectTransform::LayoutChanged() const {
  ForgetBranch(*this);
  UnsettleAbove();
}

// The branches above hold this one; none of them is settled any more.
void RectTransform::UnsettleAbove() const {
  for (const Transform* t = transform().Parent(); t != nullptr; t = t->Parent()) {
    const auto* rect = t->gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    Kept& kept = rect->KeptLayout();
    if (!kept.branchPlaced) break;  // and neither is any above it
    kept.branchPlaced = false;
  }
}

// Elements laid out inside this one, and theirs; one that knows nothing
// already has nothing known below it either.
void RectTransform::ForgetBranch(const RectTransform& rect) {
  Kept& kept = rect.KeptLayout();
  if (!kept.rectKnown && !kept.placed) return;
  kept.rectKnown = kept.placed = kept.branchPlaced = false;
  for (const Transform* child : rect.transform().Children())
    if (const auto* childRect = child->gameObject().GetComponent<RectTransform>()) ForgetBranch(*childRect);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  UpdateLayout();
  const Rect r = LayoutRect();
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

#pragma once
// The layout rectangle of an interface element, placed inside its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta.
//
// The object's Transform stays the truth for where the element is: the
// anchored position is its local position measured from the anchor reference
// point. When the parent's rectangle changes (the screen was resized, a
// parent's size set) the local position is shifted on the next layout pass so
// that the anchored position holds, as a layout designer expects.
//
// A layout, once worked out, is kept until something it depends on changes: a
// size, anchor or pivot here or above (the setters), the screen or the canvas
// settings (seen when a canvas is placed on the screen), a parent (any change
// of the hierarchy), an element or canvas made or destroyed, a canvas switched
// on or off or shown another way. Every read gives what working it all out
// again would give, and the setters still lay their branch out at once.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class Canvas;

class RectTransform : public Component {
 public:
  // The object's rect transform, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // Anchors, pivot and size at once, then the anchored position: the branch
  // is laid out once, for the final rectangle, instead of once per setter.
  void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 anchoredPosition);

  // In the element's own units, relative to its pivot.
  Rect GetRect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The bounding rectangle in screen pixels; empty when the element is on no
  // canvas or its canvas has no camera to be seen through.
  std::optional<Rect> ScreenRect() const;
  // The topmost enabled canvas above or on this object, or nullptr.
  Canvas* RootCanvas() const;

  // Brings the local positions of this element and its ancestors up to date
  // with their parents' rectangles (and places the root canvas on the screen).
  void UpdateLayout() const;
  // The same for this element and everything below it.
  void UpdateBranch() const;

  ~RectTransform() override;

  // An element or a canvas was made or destroyed, or a canvas switched on or
  // off or shown in another mode: no kept layout is trusted any more.
  static void ForgetAllLayouts();

  void Awake() override { UpdateLayout(); }

 private:
  friend class Canvas;  // a screen canvas's rectangle is the screen's

  // What is known of the layout while the hierarchy, the elements and the
  // canvases stay as they were when it was worked out (the stamp).
  struct Kept {
    std::uint64_t stamp = 0;
    bool rectKnown = false;  // rect is GetRect's value
    bool placed = false;     // the local position is measured from the current anchor reference
    bool branchPlaced = false;  // and so is everything below
    bool coversScreen = false;  // a canvas here places itself on the screen (known while branchPlaced)
    Rect rect;
    bool linksKnown = false;
    RectTransform* parent = nullptr;  // the element this one is laid out in
    Canvas* canvas = nullptr;         // on this element's object
  };

  RectTransform* ParentRect() const;
  Canvas* OwnCanvas() const;
  const Kept& Links() const;
  Kept& KeptLayout() const;
  Rect LayoutRect() const;
  Vector2 AnchorReference() const;
  void ApplyAnchorReference() const;
  static bool PlaceBranch(const Transform& at, const RectTransform* rect);
  // The rectangle or anchoring here changed: this branch is laid out again.
  void LayoutChanged() const;
  void UnsettleAbove() const;
  static void ForgetBranch(const RectTransform& rect);
  void CoverScreen(Vector2 size);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  // The anchor reference the local position was last measured from.
  mutable Vector2 _anchorReference;
  mutable Kept _kept;
};

}  // namespace Engine::UI

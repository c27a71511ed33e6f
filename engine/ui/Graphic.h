#pragma once
// Base of every visible interface element: a colour, whether the pointer can
// hit it, and the canvas it is drawn on.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Graphic();
  ~Graphic() override;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  RectTransform& rectTransform() const;
  // The nearest enabled canvas on this object or above it, or nullptr.
  Canvas* OwningCanvas() const;
  // As it is drawn: its colour, tinted by a button, faded by its groups.
  Color DrawColor() const;
  // Set by the button that uses this graphic to show its state.
  void SetTint(Color tint) { _tint = tint; }
  Color Tint() const { return _tint; }

  void OnEnable() override;
  void OnDisable() override;
  // Grows whenever a graphic is made, destroyed, switched on or off: the
  // kept lists of what a canvas draws compare against it.
  static std::uint64_t ChangeCount();

 private:
  Color _color = Color::White();
  Color _tint = Color::White();
  bool _raycastTarget = true;
};

}  // namespace Engine::UI

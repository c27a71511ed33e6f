#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::OwningCanvas() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) return canvas;
  return nullptr;
}

Color Graphic::DrawColor() const {
  return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
          _color.a * _tint.a * CanvasGroup::AlphaOf(gameObject())};
}

}  // namespace Engine::UI

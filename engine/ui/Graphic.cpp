/*
 * Holds what visible elements share: a change counter, the search for their canvas and the final
 * colour. The counter is common to all graphics, so a change to one makes the kept lists of every
 * canvas out of date.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
std::uint64_t graphicChanges = 0;
}  // namespace

Graphic::Graphic() { ++graphicChanges; }

Graphic::~Graphic() { ++graphicChanges; }

void Graphic::OnEnable() { ++graphicChanges; }

void Graphic::OnDisable() { ++graphicChanges; }

std::uint64_t Graphic::ChangeCount() { return graphicChanges; }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::OwningCanvas() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) return canvas;
  return nullptr;
}

Color Graphic::DrawColor() const {
  // Alpha 0.8 with a tint alpha of 0.5 under a group at 0.5 is drawn at 0.2; groups leave red,
  // green and blue alone.
  return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
          _color.a * _tint.a * CanvasGroup::AlphaOf(gameObject())};
}

}  // namespace Engine::UI

/*
 * Creates the canvases and basic elements from which the scenes' interfaces are assembled.
 * ScreenCanvas makes a root or child canvas; Panel and Label go through Element, which places the
 * object and copies its parent's layer, and ButtonWithLabel combines the two.
 */
#include "content/ui/UiFactory.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Content::Ui {

using Engine::UI::RectTransform;

// Both anchors are the same point, so size is the element's real size in canvas units and position
// is the offset of its centre from that point.
Place Place::At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
  return Place{anchor, anchor, position, size, {0.5f, 0.5f}};
}

// The anchors span the parent, so the zero size means no difference from the parent's size, not an
// empty element.
Place Place::Fill() { return Place{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}; }

Engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::Runtime::Current().CreateObject(name, parent);
  object->SetLayer(5);  // UI
  RectTransform::Of(*object);
  auto* canvas = object->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(ReferenceResolution);
  // Halfway, for the panels that slide in from a side and convert by it.
  scaler->SetMatchWidthOrHeight(0.5f);
  // Expand takes the smaller of the two screen ratios. A 1536x2048 screen gives 1.42 and 1.07, so
  // the scale is 1.07 and the canvas becomes 1440x1920: full height, extra width.
  scaler->SetMatchMode(Engine::UI::ScreenMatchMode::Expand);
  return object;
}

Engine::GameObject* Element(Engine::Transform& parent, const std::string& name, const Place& place) {
  Engine::GameObject* object = Engine::Runtime::Current().CreateObject(name, &parent);
  object->SetLayer(parent.gameObject().Layer());
  // The order here is pivot, size, position, unlike the fields of Place. They share one type, so a
  // swapped pair would still compile.
  RectTransform::Of(*object).SetPlacement(place.anchorMin, place.anchorMax, place.pivot, place.size, place.position);
  return object;
}

Engine::UI::Image* Panel(Engine::Transform& parent, const std::string& name, const Place& place, Engine::Color color,
                         Engine::UI::ImageShape shape) {
  auto* image = Element(parent, name, place)->AddComponent<Engine::UI::Image>();
  image->SetColor(color);
  image->SetShape(shape);
  return image;
}

Engine::UI::Text* Label(Engine::Transform& parent, const std::string& name, const Place& place, const std::string& text,
                        int fontSize, Engine::Color color, Engine::UI::TextAnchor alignment) {
  auto* label = Element(parent, name, place)->AddComponent<Engine::UI::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Text takes no pointer, so a click on a button's caption lands on the face behind it.
  label->SetRaycastTarget(false);
  return label;
}

Engine::UI::Button* ButtonWithLabel(Engine::Transform& parent, const std::string& name, const Place& place,
                                    Engine::Color color, const std::string& text, int fontSize) {
  Engine::UI::Image* face = Panel(parent, name, place, color);
  auto* button = face->gameObject().AddComponent<Engine::UI::Button>();
  // The reward window looks this child up by the name "Label".
  Label(face->transform(), "Label", Place::Fill(), text, fontSize);
  return button;
}

}  // namespace Content::Ui

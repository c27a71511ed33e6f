/*
 * Runs once per frame through the interface hook: it lays out all root canvases, reads the
 * pointer, then handles a press and a release. Both search for hits through RaycastAll, which
 * gathers them from the raycasters and sorts them topmost first. The press stores its click target
 * in _pointer, and the release compares that with its own target before calling handlers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
// The handler interface is not a component itself, so the cast finds the component behind it;
// handlers that are disabled, inactive or no component are dropped.
std::vector<IPointerClickHandler*> LiveClickHandlers(const GameObject& object) {
  std::vector<IPointerClickHandler*> handlers = object.GetComponents<IPointerClickHandler>();
  std::erase_if(handlers, [](IPointerClickHandler* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    return component == nullptr || !component->IsActiveAndEnabled();
  });
  return handlers;
}

// A click goes to the nearest object, from the hit element upwards, that wants clicks.
GameObject* ClickTarget(GameObject* hit) {
  // Text on a button resolves to the button when only the button handles clicks, so pressing on
  // the text and releasing beside it on the button still gives one target.
  for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->Parent())
    if (!LiveClickHandlers(t->gameObject()).empty()) return &t->gameObject();
  return nullptr;
}

CanvasSortKey KeyOf(const RaycastResult& hit, const std::vector<Canvas*>& roots) {
  return {hit.canvas->IsOverlay(), hit.canvas->SortingOrder(), hit.distance, CanvasOrder::IndexOf(roots, hit.canvas)};
}
}  // namespace

EventSystem::EventSystem(Runtime& runtime) {
  runtime.Service<InputSystem>();
  // The hook captures this, so the event system must stay at its address for as long as the hook
  // can run.
  runtime.Hooks().interface.push_back([this] { Process(); });
}

EventSystem& EventSystem::Current() { return Runtime::Current().Service<EventSystem>(); }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  Runtime& runtime = Runtime::Current();
  for (GraphicRaycaster* raycaster : runtime.Service<ComponentList<GraphicRaycaster>>().InSearchOrder())
    if (runtime.IsFoundBySearch(*raycaster)) raycaster->Raycast(eventData, results);
  const std::vector<Canvas*> roots = CanvasOrder::RootCanvases();
  std::stable_sort(results.begin(), results.end(), [&](const RaycastResult& a, const RaycastResult& b) {
    // The arguments are swapped because drawing runs back to front and hits run front to back: of
    // sorting orders 1 and 5, 1 is drawn first but 5 is hit first.
    if (a.canvas != b.canvas) return CanvasSortKey::DrawnBefore(KeyOf(b, roots), KeyOf(a, roots));
    // Hits of nested canvases carry the same root canvas, so depth also orders the results of
    // different raycasters.
    return a.depth > b.depth;
  });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  PointerEventData eventData;
  eventData.position = screenPosition;
  std::vector<RaycastResult> results;
  RaycastAll(eventData, results);
  return results;
}

bool EventSystem::IsPointerOverUI() const {
  return !RaycastAll(Runtime::Current().Service<InputSystem>().Position()).empty();
}

void EventSystem::Process() {
  // Code that reads an element's local position in its tick sees the layout
  // of this frame's screen.
  for (Canvas* root : CanvasOrder::RootCanvases()) RectTransform::Of(root->gameObject()).UpdateBranch();

  const InputSystem& input = Runtime::Current().Service<InputSystem>();
  _pointer.position = input.Position();
  // Press comes before release, so a button that goes down and up within one frame still makes a
  // click.
  if (input.ButtonDown()) Press();
  if (input.ButtonUp()) Release();
}

void EventSystem::Press() {
  _pointer.pressPosition = _pointer.position;
  const std::vector<RaycastResult> hits = RaycastAll(_pointer.position);
  _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  _pointer.pointerPress = ClickTarget(_pointer.pointerCurrentRaycast.gameObject);
}

void EventSystem::Release() {
  const std::vector<RaycastResult> hits = RaycastAll(_pointer.position);
  _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* pressed = _pointer.pointerPress.Get();
  // Cleared before any handler runs, so a release uses up the press whether or not a click
  // follows, and handlers see no pressed object in the event data.
  _pointer.pointerPress.Reset();
  // The null test is needed in its own right: a press and a release that both find no target would
  // compare equal.
  if (pressed == nullptr || pressed != ClickTarget(_pointer.pointerCurrentRaycast.gameObject)) return;
  for (IPointerClickHandler* handler : LiveClickHandlers(*pressed)) {
    // A standard exception from one handler is logged, and the remaining handlers still get the
    // click.
    try {
      handler->OnPointerClick(_pointer);
    } catch (const std::exception& error) {
      Debug::LogUnhandled("OnPointerClick", error);
    }
  }
}

}  // namespace Engine::UI

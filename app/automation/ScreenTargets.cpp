/*
 * Turns a script's target into a screen point, or throws with the reason it can't be touched.
 * Cells go through the world point path, so they share its camera and screen checks. Elements are
 * looked up by name and then tested in steps, ending with a raycast through the event system that
 * shows what the pointer would really hit.
 */
#include "app/automation/ScreenTargets.h"

#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"

namespace Automation {

using Engine::Vector2;
using Engine::Vector3;

namespace {

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

// Climbs from the object itself, so an object counts as being within itself.
bool IsWithin(const Engine::GameObject& object, const Engine::GameObject& ancestor) {
  for (const Engine::Transform* t = &object.transform(); t != nullptr; t = t->Parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

}  // namespace

bool ScreenTargets::IsOnScreen(Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Engine::Screen::Width()) &&
         point.y <= static_cast<float>(Engine::Screen::Height());
}

Vector2 ScreenTargets::WorldPoint(Vector3 world) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (camera == nullptr) Refuse("there is no main camera to see the world point through");
  const Vector3 screen = camera->WorldToScreenPoint(world);
  // Depth is checked before x and y are used, since a point behind a camera can still project to
  // coordinates inside the screen.
  if (screen.z <= 0)
    Refuse(fmt::format("the world point ({}, {}, {}) is behind the main camera", world.x, world.y, world.z));
  const Vector2 point{screen.x, screen.y};
  if (!IsOnScreen(point))
    Refuse(fmt::format("the world point ({}, {}, {}) is off the screen, at ({:.0f}, {:.0f})", world.x, world.y, world.z,
                       point.x, point.y));
  return point;
}

Vector2 ScreenTargets::Cell(int index) const {
  auto* board = _runtime.FindObjectOfType<Vantor::Merge::CellsField>();
  if (board == nullptr) Refuse("there is no board in the open scene");
  const auto& cells = board->Cells();
  if (index < 0 || index >= static_cast<int>(cells.size()))
    Refuse(fmt::format("cell index {} is out of range: the board has {} cells (0 to {})", index, cells.size(),
                       static_cast<int>(cells.size()) - 1));
  // The list holds references that may outlive their cells, so a valid index can still lead to a
  // null cell.
  const Vantor::Merge::Cell* cell = cells[static_cast<size_t>(index)].Get();
  if (cell == nullptr) Refuse(fmt::format("cell {} no longer exists", index));
  return WorldPoint(cell->CentralPoint());
}

// Walks each scene depth first, parents before children. The first active match ends the search;
// the first inactive one is kept as a fallback, which lets Element say that the name is hidden
// rather than unknown.
Engine::GameObject* ScreenTargets::FindObject(const std::string& name) const {
  Engine::GameObject* inactive = nullptr;
  Engine::GameObject* active = nullptr;
  std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& object) {
    // An object waiting to be destroyed is skipped along with its children, so a replacement of
    // the same name can be found instead.
    if (active != nullptr || object.IsDestroyPending()) return;
    if (object.Name() == name) {
      if (object.ActiveInHierarchy()) {
        active = &object;
        return;
      }
      if (inactive == nullptr) inactive = &object;
    }
    for (Engine::Transform* child : object.transform().Children()) visit(child->gameObject());
  };
  for (Engine::Scene* scene : _runtime.LoadedScenes())
    for (Engine::GameObject* root : scene->RootObjects()) visit(*root);
  return active != nullptr ? active : inactive;
}

Vector2 ScreenTargets::Element(const std::string& name) const {
  Engine::GameObject* object = FindObject(name);
  if (object == nullptr) Refuse(fmt::format("there is no element named \"{}\"", name));
  if (!object->ActiveInHierarchy()) Refuse(fmt::format("\"{}\" is hidden", name));
  const auto* button = object->GetComponent<Engine::UI::Button>();
  // Only objects with a Button can fail here; other elements go on to the rectangle and raycast
  // checks.
  if (button != nullptr && !button->IsInteractable()) Refuse(fmt::format("\"{}\" is not interactable", name));
  const auto* rect = object->GetComponent<Engine::UI::RectTransform>();
  const auto screenRect = rect != nullptr ? rect->ScreenRect() : std::nullopt;
  if (!screenRect) Refuse(fmt::format("\"{}\" is not an interface element on a visible canvas", name));
  const Vector2 centre = screenRect->Center();
  if (!IsOnScreen(centre)) Refuse(fmt::format("\"{}\" is off the screen", name));
  const auto hits = Engine::UI::EventSystem::Current().RaycastAll(centre);
  if (hits.empty()) Refuse(fmt::format("\"{}\" does not take the pointer (nothing is hit at its centre)", name));
  // A hit on a child counts as a hit on the element, as when a label lies on its button. Only the
  // first hit is looked at; if it belongs elsewhere, the element is covered at its centre.
  if (!IsWithin(*hits.front().gameObject, *object))
    Refuse(fmt::format("\"{}\" is covered by \"{}\"", name, hits.front().gameObject->Name()));
  return centre;
}

}  // namespace Automation

/*
 * Answers each static query from the InputSystem of the current Runtime, looked up on every call,
 * so the button answers stay the same until the next ReadFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace Engine {
namespace {
InputSystem& System() { return Runtime::Current().Service<InputSystem>(); }
constexpr int PrimaryButton = 0;
}  // namespace

// The button number is tested first, so another button reads as false without a service lookup.
bool Input::GetMouseButtonDown(int button) { return button == PrimaryButton && System().ButtonDown(); }
bool Input::GetMouseButton(int button) { return button == PrimaryButton && System().ButtonHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == PrimaryButton && System().ButtonUp(); }

Vector3 Input::MousePosition() {
  const Vector2 p = System().Position();
  return {p.x, p.y, 0};
}

PointerSource& Input::Source() { return System().Source(); }

}  // namespace Engine

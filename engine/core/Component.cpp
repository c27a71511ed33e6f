/*
 * Passes enabling and routine requests to the current runtime, and reads the transform and active
 * state through the owning object, which must therefore be set first.
 */
#include "engine/core/Component.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
  // Only a real change is reported, with the flag already updated.
  if (_enabled == enabled) return;
  _enabled = enabled;
  Runtime::Current().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not asked: a disabled one can still start routines.
  if (!_gameObject->ActiveInHierarchy() || _gameObject->IsDormant()) {
    Debug::LogError(fmt::format("Routine not started: '{}' is not active", _gameObject->Name()));
    return {};
  }
  return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Runtime::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().Routines().StopAllOf(*this); }

}  // namespace Engine

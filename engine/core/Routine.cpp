/*
 * Runs coroutines across frames, with a list of shared RoutineState records as the meeting point.
 * Start takes over the coroutine frame, lists its state and runs it to its first wait. Each wait
 * writes its kind and start into that state, and Tick resumes the routines that IsReady lets
 * through. Stopping one leaves its state listed until Collect, at the end of Tick, so a loop over
 * the list is not disturbed.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

// Swallowing the error here lets the coroutine reach its final suspend, so Resume sees it as done
// and destroys it.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& error) {
    Debug::LogUnhandled("a routine", error);
  } catch (...) {
    Debug::LogError("Unhandled non-standard error in a routine");
  }
}

void Detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
  RoutineState& state = *handle.promise().state;
  state.wait = kind;
  state.waitDelay = delay;
  state.condition = condition;
  state.waitFrame = Time::FrameCount();
  // The start is read from the same clock that IsReady later compares with.
  state.waitStart = kind == RoutineState::WaitKind::Realtime ? Time::RealtimeSinceStartup() : Time::CurrentTime();
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& component, Routine routine) {
  auto handle = routine.Release();
  if (!handle) return {};
  std::shared_ptr<RoutineState> state = handle.promise().state;
  state->handle = handle;
  state->component = &component;
  state->owner = &component.gameObject();
  // Listed and counted before the first Resume, so that a stop from inside the routine's own first
  // stretch finds it.
  _routines.push_back(state);
  ++_countByOwner[state->owner];
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  state->wait = RoutineState::WaitKind::None;
  state->running = true;
  state->handle.resume();
  state->running = false;
  if (state->handle.done()) state->finished = true;
  // The frame can be destroyed here because a finished routine rests at its final suspend and a
  // cancelled one at a wait.
  if (state->finished || state->cancelled) {
    state->handle.destroy();
    state->handle = {};
    state->finished = true;
  }
}

void RoutineScheduler::Cancel(RoutineState& state) {
  if (state.finished) return;
  state.cancelled = true;
  // A routine that is running right now (it stopped itself, or deactivated its
  // own object) is torn down by Resume once it suspends.
  if (!state.running && state.handle) {
    state.handle.destroy();
    state.handle = {};
    state.finished = true;
  }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto state = handle.State()) Cancel(*state);
}

void RoutineScheduler::StopAllOf(const Component& component) {
  if (!OwnsAny(component.gameObject())) return;
  for (const auto& state : _routines)
    if (state->component == &component) Cancel(*state);
}

void RoutineScheduler::StopAllOf(const GameObject& object) {
  if (!OwnsAny(object)) return;
  for (const auto& state : _routines)
    if (state->owner == &object) Cancel(*state);
}

bool RoutineScheduler::IsReady(const RoutineState& state) const {
  if (state.finished || state.cancelled || state.running) return false;
  // Nothing resumes in the frame in which its wait began.
  if (Time::FrameCount() <= state.waitFrame) return false;
  // Summed frame times can fall just short of the delay: a wait of 0.5 from 2.0 already ends at
  // 2.4999999995.
  constexpr double Tolerance = 1e-9;
  switch (state.wait) {
    case RoutineState::WaitKind::NextFrame: return true;
    case RoutineState::WaitKind::Scaled: return Time::CurrentTime() - state.waitStart + Tolerance >= state.waitDelay;
    case RoutineState::WaitKind::Realtime:
      return Time::RealtimeSinceStartup() - state.waitStart + Tolerance >= state.waitDelay;
    case RoutineState::WaitKind::Until: return !state.condition || state.condition();
    case RoutineState::WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::Tick() {
  // Routines started during this pass have already run to their first wait.
  const size_t count = _routines.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a resumed routine may start another, and the growing list would
    // move its elements.
    const std::shared_ptr<RoutineState> state = _routines[i];
    bool ready = false;
    try {
      ready = IsReady(*state);
    } catch (const std::exception& error) {
      Debug::LogUnhandled("a routine's wait condition", error);
      Cancel(*state);
    }
    if (ready) Resume(state);
  }
  Collect();
}

void RoutineScheduler::Collect() {
  std::erase_if(_routines, [this](const std::shared_ptr<RoutineState>& s) {
    if (!s->finished) return false;
    // The owner is only a key here and is not read, so its object may already be gone.
    auto count = _countByOwner.find(s->owner);
    if (--count->second == 0) _countByOwner.erase(count);
    return true;
  });
}

// Ended routines stay listed until Collect, so the list's size could be too high.
size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineScheduler::Clear() {
  for (const auto& state : _routines) {
    if (state->handle) state->handle.destroy();
    state->handle = {};
    state->finished = true;
  }
  _routines.clear();
  _countByOwner.clear();
}

}  // namespace Engine

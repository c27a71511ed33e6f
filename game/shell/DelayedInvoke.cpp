/*
 * Starts a routine that takes the action by value, so the callable still exists when the wait
 * ends, after Invoke has returned.
 */
#include "game/shell/DelayedInvoke.h"

namespace InvokeWithDelay {
namespace {

Engine::Routine CallAfter(std::function<void()> method, float delay) {
  co_await Engine::Wait(delay);
  method();
}

}  // namespace

void DelayedInvoke::Invoke(Engine::Component& component, std::function<void()> method, float delay) {
  component.StartRoutine(CallAfter(std::move(method), delay));
}

}  // namespace InvokeWithDelay

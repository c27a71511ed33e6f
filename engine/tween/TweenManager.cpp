/*
 * Keeps the top-level tweens and advances each of them from the runtime's late update hook. Update
 * first drops tweens whose target is gone, then moves those that play, and last removes the
 * finished and nested ones. Callbacks can change _tweens at any point, so the loops run over
 * copies.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

TweenManager::TweenManager(Runtime& runtime) : _runtime(runtime) {
  // The hook holds this object's address, so the manager must stay in place for as long as the
  // runtime calls it.
  _runtime.Hooks().lateUpdate.emplace_back([this] { Update(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { _tweens.push_back(std::move(tween)); }

int TweenManager::Kill(const Object& target, bool complete) {
  const auto snapshot = _tweens;  // completion callbacks may start new tweens
  int killed = 0;
  for (const auto& tween : snapshot) {
    if (tween->IsNested() || !tween->IsActive() || !tween->RefersTo(target)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
    return !tween->IsNested() && tween->IsActive();
  }));
}

void TweenManager::Update() {
  const TimeState& time = _runtime.TimeData();
  const auto snapshot = _tweens;  // callbacks may start or kill tweens
  for (const auto& tween : snapshot) {
    if (tween->IsNested() || !tween->IsActive()) continue;
    // Checked before the pause test, so a paused tween also goes when its target dies.
    if (!tween->IsTargetAlive()) {
      tween->Drop();
      continue;
    }
    if (!tween->IsPlaying() || tween->CreationFrame() == time.frameCount) continue;
    try {
      tween->Advance(tween->IgnoresTimeScale() ? time.unscaledDeltaTime : time.deltaTime);
    } catch (const std::exception& error) {
      // Like a failing routine, a failing tween ends; the frame goes on.
      Debug::LogUnhandled("a tween", error);
      tween->Drop();
    }
  }
  // A tween placed in a sequence was added here first; from then on the sequence plays it, so it
  // leaves the list.
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsNested() || !tween->IsActive(); });
}

}  // namespace Engine

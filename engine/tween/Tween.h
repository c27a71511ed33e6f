#pragma once
// Handle to a running tween or sequence, as game code keeps it. An empty
// handle stands for "no tween": it is never active and killing it does
// nothing; setting options through it raises a null-reference error.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // loops < 0 repeats without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs in real time, unaffected by the time scale.
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // The tween also dies, silently, when `owner` is destroyed (for callbacks that reach into it).
  Tween& SetLink(const Object& owner);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  // Without `complete` the value stays where it is and no completion is raised.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool IsActive() const { return _core != nullptr && _core->IsActive(); }
  bool IsPlaying() const { return _core != nullptr && _core->IsPlaying(); }
  // Delay plus every loop, in seconds (infinite for endless loops).
  double TotalDuration() const;
  double Elapsed() const { return _core != nullptr ? _core->Elapsed() : 0; }

  explicit operator bool() const { return _core != nullptr; }
  void Reset() { _core.reset(); }
  const std::shared_ptr<TweenCore>& Core() const { return _core; }

 protected:
  TweenCore& Checked() const;

  std::shared_ptr<TweenCore> _core;
};

}  // namespace Engine

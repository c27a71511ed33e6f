#pragma once
// The timeline shared by property tweens and sequences: delay, loops (restart
// or yoyo), easing, callbacks, the objects whose lifetime it follows, and the
// sweep that moves its playhead from one elapsed time to another. Game code
// holds it through the Tween and Sequence handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore();
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  void SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }
  void SetEase(Ease ease) { _ease = ease; }
  // loops < 0 repeats without end; 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
  void AddLink(const Object& owner) { _links.push_back(owner.Id()); }
  void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
  void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }

  float Delay() const { return _delay; }
  // One pass, without delay or loops.
  virtual float Duration() const = 0;
  // Delay plus every loop; infinite for endless loops.
  double TotalDuration() const;
  double Elapsed() const { return _elapsed; }
  bool IgnoresTimeScale() const { return _ignoreTimeScale; }
  std::uint64_t CreationFrame() const { return _creationFrame; }

  bool IsActive() const;
  bool IsPlaying() const { return IsActive() && !_paused; }
  bool IsNested() const { return _nested; }
  void SetPaused(bool paused) { _paused = paused; }
  // False once a target or linked object has been destroyed.
  virtual bool IsTargetAlive() const;
  virtual bool RefersTo(const Object& target) const = 0;

  // Top-level step: moves the playhead by `seconds`, raises the callbacks, and
  // ends the tween when its last loop is over.
  void Advance(double seconds);
  // Stops the tween; with `complete` it first jumps to its end and raises its completion.
  void Kill(bool complete);
  // Ends the tween without moving it or raising anything (its target died).
  void Drop() { _killed = true; }

  // Used by a sequence that takes this tween over.
  void AdoptBy(const std::shared_ptr<TweenCore>& sequence);
  void Goto(double elapsed);
  // Puts the playhead back before its start, showing the start state, so a
  // restarting parent can play it again.
  void Rewind();

 protected:
  // Shows the state between two points of one pass (loop time, eased); a
  // sequence also fires what lies between them. `includeFrom` says whether a
  // point exactly at `from` still counts as passed.
  virtual void Render(double from, double to, bool includeFrom) = 0;
  // Called once, the first time the playhead leaves the delay.
  virtual void Startup() {}
  // Shows the state at the very start (used by Rewind).
  virtual void RenderStart() = 0;

 private:
  void SweepForward(double from, double to, bool includeFrom);
  void SweepBackward(double from, double to, bool includeFrom);
  void RenderInLoop(std::int64_t loop, double from, double to, bool includeFrom);
  std::int64_t LastLoop() const;
  double EasedLoopTime(std::int64_t loop, double timelineTime) const;
  void Complete();

  float _delay = 0;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _ignoreTimeScale = false;
  std::vector<ObjectId> _links;
  std::function<void()> _onComplete;
  std::function<void()> _onUpdate;

  double _elapsed = 0;
  std::int64_t _loop = 0;  // the loop the playhead is in
  bool _started = false;
  bool _freshPass = true;  // the next sweep still counts its starting point
  bool _atEnd = false;     // completion was raised for the pass that ended here
  bool _completed = false;
  bool _killed = false;
  bool _paused = false;
  bool _nested = false;
  std::weak_ptr<TweenCore> _parent;
  std::uint64_t _creationFrame = 0;
};

}  // namespace Engine

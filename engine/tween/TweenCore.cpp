/*
 * Moves a playhead over a delay and a number of loops and turns each step into Render calls for
 * the derived class. Advance adds time and hands over to Goto, which runs Startup once, sweeps
 * forward or backward loop by loop, then raises the update and completion callbacks. _loop carries
 * over between calls, since each sweep resumes in the loop where the last one stopped.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// Frame times are floats summed in doubles: a tween of 0.5 s at 1/60 s ends
// after 30 frames whatever the rounding.
constexpr double Tolerance = 1e-6;
constexpr double MinimumPass = 1e-6;
}  // namespace

TweenCore::TweenCore() : _creationFrame(Runtime::HasCurrent() ? Time::FrameCount() : 0) {}

void TweenCore::SetLoops(int loops, LoopType type) {
  _loops = loops == 0 ? 1 : loops;
  _loopType = type;
}

double TweenCore::TotalDuration() const {
  // Endless loops of a pass without length count as a single pass, so the total stays finite and
  // the tween can end.
  if (_loops < 0 && Duration() > MinimumPass) return std::numeric_limits<double>::infinity();
  return _delay + static_cast<double>(Duration()) * std::max(_loops, 1);
}

bool TweenCore::IsActive() const {
  if (_killed || _completed) return false;
  if (!_nested) return true;
  // The link to the parent is weak because the sequence owns its tweens; a nested tween whose
  // sequence is gone counts as inactive.
  const auto parent = _parent.lock();
  return parent != nullptr && parent->IsActive();
}

bool TweenCore::IsTargetAlive() const {
  return std::all_of(_links.begin(), _links.end(), [](const ObjectId& link) { return link.IsAlive(); });
}

void TweenCore::AdoptBy(const std::shared_ptr<TweenCore>& sequence) {
  if (_nested || !IsActive() || _started || sequence.get() == this)
    throw ArgumentException("A tween joins a sequence only once, before it has started");
  _nested = true;
  _parent = sequence;
}

void TweenCore::Advance(double seconds) { Goto(_elapsed + seconds); }

void TweenCore::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    const double total = TotalDuration();
    if (std::isfinite(total)) {
      Goto(total);
    } else {
      // An endless tween completes at the end of the loop it is in.
      const double pass = Duration();
      // With a 1 s pass, no delay and 2.3 s elapsed this gives 2 + 1 = 3 loops, so the playhead
      // jumps to 3 s. Goto cannot reach an infinite total, hence the separate completion call
      // below.
      const double loops = std::floor(std::max(_elapsed - _delay, 0.0) / pass + Tolerance) + 1;
      Goto(_delay + loops * pass);
      if (_onComplete) _onComplete();
    }
  }
  _killed = true;
}

void TweenCore::Goto(double target) {
  const double total = TotalDuration();
  target = std::clamp(target, 0.0, total);
  if (target >= total - Tolerance) target = total;
  const double previous = _elapsed;
  _elapsed = target;
  if (target < _delay && !_started) return;
  if (!_started) {
    _started = true;
    Startup();
  }
  const double from = std::max(previous - _delay, 0.0);
  const double to = std::max(target - _delay, 0.0);
  // A pass this short is shown at its end directly; sweeping it could divide by zero in
  // EasedLoopTime.
  if (Duration() <= MinimumPass) {
    Render(Duration(), Duration(), _freshPass);
  } else if (to >= from) {
    SweepForward(from, to, _freshPass);
  } else {
    SweepBackward(from, to, _freshPass);
  }
  _freshPass = false;
  if (_onUpdate) _onUpdate();
  // Completion is raised on arriving at the end, not while resting there; leaving the end arms it
  // again.
  const bool atEnd = target >= total;
  if (atEnd && !_atEnd) Complete();
  _atEnd = atEnd;
}

void TweenCore::Complete() {
  // A nested tween stays active after its end, because its sequence may play it again or backward.
  if (!_nested) _completed = true;
  if (_onComplete) _onComplete();
}

// _started stays set, so a replay does not run Startup a second time.
void TweenCore::Rewind() {
  if (!_started) return;
  _elapsed = 0;
  _loop = 0;
  _freshPass = true;
  _atEnd = false;
  RenderStart();
}

std::int64_t TweenCore::LastLoop() const {
  return _loops < 0 ? std::numeric_limits<std::int64_t>::max() : _loops - 1;
}

void TweenCore::SweepForward(double from, double to, bool includeFrom) {
  const double pass = Duration();
  for (;;) {
    const double loopEnd = static_cast<double>(_loop + 1) * pass;
    RenderInLoop(_loop, from, std::min(to, loopEnd), includeFrom);
    // A playhead exactly on a loop's end stays in that loop and shows its end state. With 1 s
    // passes, going from 0.5 to 2.25 renders 0.5 to 1, then 0 to 1, then 0 to 0.25.
    if (to <= loopEnd + Tolerance || _loop >= LastLoop()) return;
    ++_loop;
    from = loopEnd;
    // A yoyo loop begins at the point where the last one ended, so counting it again would fire a
    // callback there twice.
    includeFrom = _loopType == LoopType::Restart;
    if (includeFrom) RenderStart();
  }
}

void TweenCore::SweepBackward(double from, double to, bool includeFrom) {
  const double pass = Duration();
  for (;;) {
    const double loopStart = static_cast<double>(_loop) * pass;
    RenderInLoop(_loop, from, std::max(to, loopStart), includeFrom);
    if (to >= loopStart - Tolerance || _loop == 0) return;
    --_loop;
    from = loopStart;
    includeFrom = _loopType == LoopType::Restart;
  }
}

void TweenCore::RenderInLoop(std::int64_t loop, double from, double to, bool includeFrom) {
  Render(EasedLoopTime(loop, from), EasedLoopTime(loop, to), includeFrom);
}

double TweenCore::EasedLoopTime(std::int64_t loop, double timelineTime) const {
  const double pass = Duration();
  double local = std::clamp(timelineTime - static_cast<double>(loop) * pass, 0.0, pass);
  // Odd yoyo loops run backward: with a 2 s pass, 2.5 s lies 0.5 s into loop 1 and maps to 1.5 s.
  if (_loopType == LoopType::Yoyo && loop % 2 == 1) local = pass - local;
  if (_ease == Ease::Linear) return local;
  return pass * Easing::Evaluate(_ease, static_cast<float>(local / pass));
}

}  // namespace Engine

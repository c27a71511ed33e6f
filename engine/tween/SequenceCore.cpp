#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {
// Sequence times are sums of float durations: a callback due at 0.3 s fires
// in the frame whose playhead reads 0.29999999.
constexpr double Tolerance = 1e-5;

bool Passed(double at, double from, double to, bool includeFrom) {
  if (includeFrom && std::fabs(at - from) <= Tolerance) return true;
  if (to >= from) return at > from + Tolerance && at <= to + Tolerance;
  return at < from - Tolerance && at >= to - Tolerance;
}
}  // namespace

SequenceCore::SequenceCore() { SetEase(Ease::Linear); }

double SequenceCore::Entry::End() const {
  if (!tween) return at;
  const double total = tween->TotalDuration();
  // An endless tween inside a sequence plays one pass of its loops.
  return at + (std::isfinite(total) ? total : tween->Delay() + tween->Duration());
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween) throw NullReferenceException();
  tween->AdoptBy(shared_from_this());
  _entries.push_back(Entry{at, tween, {}});
  _lastPlaced = at;
  _duration = std::max(_duration, _entries.back().End());
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Place(_duration, tween); }
void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Place(_lastPlaced, tween); }
void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) { Place(std::max(at, 0.0), tween); }

void SequenceCore::AppendInterval(double seconds) { _duration += std::max(seconds, 0.0); }

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(_duration, std::move(callback)); }

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  _entries.push_back(Entry{std::max(at, 0.0), nullptr, std::move(callback)});
  _duration = std::max(_duration, _entries.back().at);
}

bool SequenceCore::IsTargetAlive() const {
  if (!TweenCore::IsTargetAlive()) return false;
  bool anyTween = false;
  for (const Entry& entry : _entries) {
    if (!entry.tween) continue;
    if (entry.tween->IsTargetAlive()) return true;
    anyTween = true;
  }
  return !anyTween;
}

bool SequenceCore::RefersTo(const Object& target) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& entry) { return entry.tween && entry.tween->RefersTo(target); });
}

void SequenceCore::Render(double from, double to, bool includeFrom) {
  // Forward, entries play in the order they were placed; backward, in reverse,
  // so the earliest tween of a target has the last word at the start.
  if (to >= from) {
    for (size_t i = 0; i < _entries.size() && IsActive(); ++i) RenderEntry(_entries[i], from, to, includeFrom);
  } else {
    for (size_t i = _entries.size(); i-- > 0 && IsActive();) RenderEntry(_entries[i], from, to, includeFrom);
  }
}

void SequenceCore::RenderEntry(Entry& entry, double from, double to, bool includeFrom) {
  if (!entry.tween) {
    if (Passed(entry.at, from, to, includeFrom)) entry.callback();
    return;
  }
  if (!entry.tween->IsActive() || !entry.tween->IsTargetAlive()) return;
  // Every tween whose span meets the swept interval is shown; showing one again
  // at its end is harmless, while missing one would leave it short of its end.
  const double lo = std::min(from, to), hi = std::max(from, to);
  const bool touched = entry.at <= hi + Tolerance && entry.End() >= lo - Tolerance;
  if (touched) entry.tween->Goto(to - entry.at);
}

void SequenceCore::RenderStart() {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (it->tween) it->tween->Rewind();
}

}  // namespace Engine

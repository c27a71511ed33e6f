#pragma once
// A timeline of tweens and callbacks placed at fixed times. Nested tweens are
// played by the sequence, not on their own; a callback fires each time the
// playhead passes its time, in either direction (so twice per yoyo round trip
// unless it sits on a turning point).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  // A tween's delay and loops count as set when it is placed: set them first.
  void Append(const std::shared_ptr<TweenCore>& tween);
  void Join(const std::shared_ptr<TweenCore>& tween);
  void Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double at, std::function<void()> callback);

  float Duration() const override { return static_cast<float>(_duration); }
  // A sequence lives on while any of its tweens still has its target.
  bool IsTargetAlive() const override;
  bool RefersTo(const Object& target) const override;

 protected:
  void Render(double from, double to, bool includeFrom) override;
  void RenderStart() override;

 private:
  struct Entry {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or else a callback
    std::function<void()> callback;
    double End() const;
  };
  void Place(double at, const std::shared_ptr<TweenCore>& tween);
  void RenderEntry(Entry& entry, double from, double to, bool includeFrom);

  std::vector<Entry> _entries;
  double _duration = 0;
  double _lastPlaced = 0;  // start time of the tween placed last (for Join)
};

}  // namespace Engine

/*
 * Starts a deployment and judges, frame by frame, when its held press may end. Begin checks the
 * request and returns the opening gesture, which has no final release, together with the state to
 * watch. From then on progress is read from the size of the kind's reserve: a shrinking reserve is
 * warriors stepping out. SweepPointer depends only on the time passed in, while IsDone also
 * updates the stall clock.
 */
#include "app/automation/HeldDeployment.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "game/battle/WarriorPickView.h"

namespace Automation {
namespace {

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

WarriorType KindNamed(const std::string& name) {
  for (WarriorType kind : AllWarriorTypes)
    if (ToString(kind) == name) return kind;
  Refuse(fmt::format("unknown warrior kind '{}': the kinds are Swordman, Archer, Giant and Elephant", name));
}

}  // namespace

// The target is the reserve size to wait for, floored at 0: with 5 left and 3 wanted it is 2, with
// 2 left and 5 wanted it is 0, so asking for too many ends when the reserve is empty.
HeldDeployment::HeldDeployment(Engine::Ref<Vantor::Fight::WarriorsFightSpawner> spawner, WarriorType kind, int left,
                               int wanted, double now)
    : _spawner(std::move(spawner)), _kind(kind), _target(std::max(0, left - wanted)), _firstLeft(left), _lastLeft(left),
      _lastProgress(now), _start(now) {}

std::pair<HeldDeployment, Gesture> HeldDeployment::Begin(Engine::Runtime& runtime, const ScreenTargets& targets,
                                                          const std::string& kindName, GroundPoint from, int count,
                                                          std::optional<GroundPoint> to) {
  const WarriorType kind = KindNamed(kindName);
  auto* spawner = runtime.FindObjectOfType<Vantor::Fight::WarriorsFightSpawner>();
  if (spawner == nullptr) Refuse("there is no battle in the open scene");
  Vantor::Fight::WarriorPickView* view = nullptr;
  for (auto* candidate : runtime.FindObjectsOfType<Vantor::Fight::WarriorPickView>(true))
    if (candidate->_warriorType == kind) view = candidate;
  const int left = static_cast<int>(spawner->ReserveOf(kind).size());
  if (view == nullptr || left == 0) Refuse(fmt::format("no {} is left in reserve", kind));
  const Engine::Vector2 ground = targets.WorldPoint({from.x, 0, from.y});
  // A picked button stays locked until another kind is picked: pressing it again is neither needed nor possible.
  Gesture gesture = spawner->CurrentKind() == kind
                        ? Gesture::Press(ground)
                        : Gesture::Tap(targets.Element(view->gameObject().Name())).Then(Gesture::Press(ground));
  HeldDeployment deployment(spawner, kind, left, count, runtime.TimeData().time);
  deployment._where = to ? fmt::format("between ({}, {}) and ({}, {})", from.x, from.y, to->x, to->y)
                        : fmt::format("at ({}, {})", from.x, from.y);
  // One warrior steps out each spawn delay: the sweep lasts as long as the
  // warriors it is to spread take, and long enough to pass over a spot where
  // the press finds a warrior rather than the ground.
  const double seconds = std::max(MinSweepSeconds, std::min(count, left) * double{spawner->_spawnDelay});
  // With a spawn delay of 0.5, asking for 8 when 5 are left gives 2.5 seconds; asking for 1 gives
  // 0.5, which is raised to the minimum of 1.
  if (to) deployment._sweep = Sweep{ground, targets.WorldPoint({to->x, 0, to->y}), seconds};
  return {std::move(deployment), std::move(gesture)};
}

std::optional<Engine::Vector2> HeldDeployment::SweepPointer(double now) const {
  if (!_sweep) return std::nullopt;
  // The share of the way is clamped, so after the sweep's time is up the pointer rests on the end
  // point: 1 second into a 4 second sweep it is a quarter along.
  const auto along = static_cast<float>(_sweep->seconds > 0 ? std::clamp((now - _start) / _sweep->seconds, 0.0, 1.0) : 1.0);
  return _sweep->from + (_sweep->to - _sweep->from) * along;
}

int HeldDeployment::Left() const {
  // The spawner is held by a Ref and tested on each call, because the battle can go away while the
  // press is held.
  if (!_spawner) Refuse("the battle closed during the deployment");
  return static_cast<int>(_spawner->ReserveOf(_kind).size());
}

bool HeldDeployment::IsDone(double now) {
  const int left = Left();
  if (left <= _target) return true;
  const bool sweeping = _sweep && now < _start + _sweep->seconds;
  // A sweep under way counts as progress even when nobody steps out, so the stall time starts to
  // run only once the pointer has reached the end.
  if (left < _lastLeft || sweeping) {
    _lastLeft = left;
    _lastProgress = now;
  } else if (now - _lastProgress > StallSeconds) {
    if (_sweep && left < _firstLeft) return true;
    Refuse(fmt::format("no {} was deployed {} for {} seconds: is the point on the deployment ground?", _kind,
                       _where, StallSeconds));
  }
  return false;
}

}  // namespace Automation

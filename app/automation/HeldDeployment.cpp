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
  for (WarriorType kind : {WarriorType::Swordman, WarriorType::Archer, WarriorType::Giant, WarriorType::Elephant})
    if (ToString(kind) == name) return kind;
  Refuse(fmt::format("unknown warrior kind '{}': the kinds are Swordman, Archer, Giant and Elephant", name));
}

}  // namespace

HeldDeployment::HeldDeployment(Engine::Ref<Vantor::Fight::WarriorsFightSpawner> spawner, WarriorType kind, int left,
                               int wanted, double now)
    : _spawner(std::move(spawner)), _kind(kind), _target(std::max(0, left - wanted)), _lastLeft(left),
      _lastProgress(now) {}

std::pair<HeldDeployment, Gesture> HeldDeployment::Begin(Engine::Runtime& runtime, const ScreenTargets& targets,
                                                          const std::string& kindName, float x, float z, int count) {
  const WarriorType kind = KindNamed(kindName);
  auto* spawner = runtime.FindObjectOfType<Vantor::Fight::WarriorsFightSpawner>();
  if (spawner == nullptr) Refuse("there is no battle in the open scene");
  Vantor::Fight::WarriorPickView* view = nullptr;
  for (auto* candidate : runtime.FindObjectsOfType<Vantor::Fight::WarriorPickView>(true))
    if (candidate->_warriorType == kind) view = candidate;
  const int left = static_cast<int>(spawner->ReserveOf(kind).size());
  if (view == nullptr || left == 0) Refuse(fmt::format("no {} is left in reserve", kind));
  const Engine::Vector2 ground = targets.WorldPoint({x, 0, z});
  // A picked button stays locked until another kind is picked: pressing it again is neither needed nor possible.
  Gesture gesture = spawner->CurrentKind() == kind
                        ? Gesture::Press(ground)
                        : Gesture::Tap(targets.Element(view->gameObject().Name())).Then(Gesture::Press(ground));
  HeldDeployment deployment(spawner, kind, left, count, runtime.TimeData().time);
  deployment._where = fmt::format("({}, {})", x, z);
  return {std::move(deployment), std::move(gesture)};
}

int HeldDeployment::Left() const {
  if (!_spawner) Refuse("the battle closed during the deployment");
  return static_cast<int>(_spawner->ReserveOf(_kind).size());
}

bool HeldDeployment::IsDone(double now) {
  const int left = Left();
  if (left <= _target) return true;
  if (left < _lastLeft) {
    _lastLeft = left;
    _lastProgress = now;
  } else if (now - _lastProgress > StallSeconds) {
    Refuse(fmt::format("no {} was deployed at {} for {} seconds: is the point on the deployment ground?", _kind,
                       _where, StallSeconds));
  }
  return false;
}

}  // namespace Automation

#pragma once
// A script's deployment, done as a player does it: pick the kind's button
// (unless it is picked already), press on the ground point and hold there
// until the asked number of warriors has stepped onto the field or the kind's
// reserve is empty, then let go. A sweep holds the press while it moves
// evenly to a second ground point, paced so that the warriors asked for are
// spread along the way.
#include <optional>
#include <string>

#include "app/automation/Gesture.h"
#include "app/automation/ScreenTargets.h"
#include "engine/core/Object.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/progress/WarriorType.h"

namespace Automation {

class HeldDeployment {
 public:
  // A held press that deploys nothing for this long has missed the ground.
  // Counted from the end of a sweep's way: a sweep that deployed some of its
  // warriors on the way and then stalls at its end (warriors, or the fight,
  // standing on the end point) is over rather than failed.
  static constexpr double StallSeconds = 2.0;
  static constexpr double MinSweepSeconds = 1.0;

  // A ground point (x, 0, z), given as (x, z).
  using GroundPoint = Engine::Vector2;

  // The gesture that picks the kind and presses on `from`; refuses a kind that
  // is unknown, not on the field or out of warriors. With `to` the press
  // sweeps there; without, it holds still.
  static std::pair<HeldDeployment, Gesture> Begin(Engine::Runtime& runtime, const ScreenTargets& targets,
                                                   const std::string& kind, GroundPoint from, int count,
                                                   std::optional<GroundPoint> to = std::nullopt);

  // Called each frame while the pointer is held: true once it may be let go.
  // Throws when the deployment has stalled without deploying anyone.
  bool IsDone(double now);
  // Where a sweep's pointer is due now, on the screen; nothing for a still press.
  std::optional<Engine::Vector2> SweepPointer(double now) const;

 private:
  struct Sweep {
    Engine::Vector2 from;
    Engine::Vector2 to;
    double seconds;
  };

  HeldDeployment(Engine::Ref<Vantor::Fight::WarriorsFightSpawner> spawner, WarriorType kind, int left, int wanted,
                 double now);
  int Left() const;

  Engine::Ref<Vantor::Fight::WarriorsFightSpawner> _spawner;
  WarriorType _kind;
  int _target;  // the reserve's size once done
  int _firstLeft;
  int _lastLeft;
  double _lastProgress;
  double _start;
  std::optional<Sweep> _sweep;
  std::string _where;
};

}  // namespace Automation

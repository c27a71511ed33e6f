#pragma once
// A script's deployment, done as a player does it: pick the kind's button
// (unless it is picked already), press on the ground point and hold there
// until the asked number of warriors has stepped onto the field or the kind's
// reserve is empty, then let go.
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
  static constexpr double StallSeconds = 2.0;

  // The gesture that picks the kind and presses on the point (x, 0, z); refuses
  // a kind that is unknown, not on the field or out of warriors.
  static std::pair<HeldDeployment, Gesture> Begin(Engine::Runtime& runtime, const ScreenTargets& targets,
                                                   const std::string& kind, float x, float z, int count);

  // Called each frame while the pointer is held: true once it may be let go.
  // Throws when the deployment has stalled.
  bool IsDone(double now);

 private:
  HeldDeployment(Engine::Ref<Vantor::Fight::WarriorsFightSpawner> spawner, WarriorType kind, int left, int wanted,
                 double now);
  int Left() const;

  Engine::Ref<Vantor::Fight::WarriorsFightSpawner> _spawner;
  WarriorType _kind;
  int _target;  // the reserve's size once done
  int _lastLeft;
  double _lastProgress;
  std::string _where;
};

}  // namespace Automation

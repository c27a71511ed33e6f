/*
 * Builds and searches the data that animators play. Content adds parameters and layers first, and
 * animators then look up states and parameters by name and collect the paths to bind. Lookups
 * return pointers into the stored lists, so building must be finished before an animator takes the
 * controller.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
  auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
  return found != states.end() ? &*found : nullptr;
}

AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
  _parameters.Set(name, {AnimatorParameterType::Bool, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
  _parameters.Set(name, {AnimatorParameterType::Trigger, false});
  return *this;
}

// The reference is good only until the next AddLayer, which may move the layers in memory; fill
// one layer before adding another.
AnimatorLayer& AnimatorController::AddLayer(std::string name) {
  _layers.push_back(AnimatorLayer{std::move(name), {}, {}, {}});
  return _layers.back();
}

std::optional<AnimatorParameterType> AnimatorController::ParameterType(std::string_view name) const {
  const AnimatorParameter* found = FindParameter(name);
  if (found == nullptr) return std::nullopt;
  return found->type;
}

std::vector<std::string> AnimatorController::PosedPaths() const {
  std::vector<std::string> paths;
  for (const AnimatorLayer& layer : _layers)
    for (const AnimatorState& state : layer.states)
      if (state.clip)
        for (const ClipTrack& track : state.clip->Tracks())
          if (std::find(paths.begin(), paths.end(), track.path) == paths.end()) paths.push_back(track.path);
  return paths;
}

}  // namespace Engine

#pragma once
// The data of an animation state machine: parameters (bools and triggers),
// and layers of states with their lengths, loop flags, procedural clips and
// timed events, linked by transitions on parameter conditions. Content builds
// one per model kind and shares it between the animators of that kind.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/NamedValues.h"

namespace Engine {

struct AnimationEvent {
  float normalizedTime = 0;  // within one pass of the state, 0..1
  std::string name;          // handed to the model's AnimationEventReceiver components
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of one pass at speed 1
  bool loop = false;
  float speed = 1;
  std::shared_ptr<const AnimationClip> clip;  // none: the model stands in its rest pose
  std::vector<AnimationEvent> events;
};

// Met while a bool parameter equals `value`, or while a trigger is set.
struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.1f;          // cross-fade, in normalised time of the state being left
  std::optional<float> exitTime;  // also waits until the state being left reaches this normalised time
  bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view stateName) const;
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  AnimatorParameterType type;
  bool defaultValue;  // a trigger's is false
};

class AnimatorController {
 public:
  AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
  AnimatorController& AddTrigger(const std::string& name);
  AnimatorLayer& AddLayer(std::string name);

  const std::vector<AnimatorLayer>& Layers() const { return _layers; }
  const AnimatorParameter* FindParameter(std::string_view name) const { return _parameters.Find(name); }
  std::optional<AnimatorParameterType> ParameterType(std::string_view name) const;
  // Every child path that some clip of the controller poses.
  std::vector<std::string> PosedPaths() const;

 private:
  NamedValues<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
};

}  // namespace Engine

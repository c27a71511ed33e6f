#pragma once
// The animation state machine of one model: plays its controller's states,
// follows transitions when parameters change, cross-fades, poses the model's
// child transforms from the states' clips and raises the states' timed
// events. The animator system updates it once per frame (frame step 6) in
// scaled game time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/NamedValues.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // grows past 1: the whole part counts finished passes
  float length = 0;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
 public:
  // Puts every layer into its default state, from its start.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return _controller.get(); }

  // layer -1: the first layer that has the state. Events before normalizedTime
  // are skipped; one exactly there still fires.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  // Blends from the current state into `stateName` over a duration given in
  // normalised time of the current state.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const { return _triggers.Contains(name); }

  // During a cross-fade the current state is the one being left.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, std::string_view stateName) const;
  int LayerCount() const { return static_cast<int>(_layers.size()); }

  // Kept for the game's settings; this engine's clips pose children only, so
  // the animator never moves its own object either way.
  bool ApplyRootMotion() const { return _applyRootMotion; }
  void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // One frame of `deltaTime` seconds (called by the animator system).
  void Tick(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playback {
    const AnimatorState* state = nullptr;
    double time = 0;    // normalised
    bool fresh = true;  // the next advance still counts the starting point
  };
  struct LayerState {
    Playback current;
    std::optional<Playback> next;
    double fadeSeconds = 0;
    double fadeElapsed = 0;
  };
  struct Binding {
    std::string path;
    Ref<GameObject> object;
    LocalPose rest;
  };
  struct PendingEvent {
    std::string state;
    std::string name;
  };

  int ResolveLayer(std::string_view stateName, int layer, const char* operation) const;
  bool CheckParameter(std::string_view name, AnimatorParameterType type) const;
  // The bool's value as set, or its default (`parameter` is its entry in the controller, if any).
  bool BoolValue(std::string_view name, const AnimatorParameter* parameter) const;
  void TryTransition(LayerState& layer, const AnimatorLayer& data);
  bool ConditionsMet(const AnimatorTransition& transition, const Playback& current) const;
  void StartFade(LayerState& layer, const AnimatorState& target, double fadeSeconds, double offset);
  void Advance(Playback& playback, double deltaTime, std::vector<PendingEvent>& fired) const;
  void ApplyPose();
  GameObject* Bound(Binding& binding);
  void Deliver(const std::vector<PendingEvent>& fired);
  static AnimatorStateInfo InfoOf(const Playback& playback);

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<LayerState> _layers;
  NamedValues<bool> _bools;
  NamedValues<bool> _triggers;  // the triggers set
  std::vector<Binding> _bindings;
  bool _applyRootMotion = true;
  float _speed = 1;
};

}  // namespace Engine

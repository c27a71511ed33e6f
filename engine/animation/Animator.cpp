/*
 * Runs the layered state machine of one model frame by frame. A tick lets each layer that is not
 * fading start a transition, moves its playback times on and collects the events passed, then
 * writes the blended pose to the child transforms and last hands the events to receivers. Playing
 * or fading by name changes the same layer data that transitions use. Playbacks hold raw pointers
 * to states inside the controller, so a controller's layers must not change while an animator uses
 * it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
// Normalised times are sums of float frame times: an event at 0.5 of a one
// second state fires in frame 30 at 1/60 s, not a frame later.
constexpr double Tolerance = 1e-6;

// Where in its clip a state stands: a looping state wraps, another holds its end.
float ClipTime(const AnimatorState& state, double normalizedTime) {
  // Playback time keeps growing after the state has ended, so 1.7 is held at 1 here.
  if (!state.loop) return static_cast<float>(std::clamp(normalizedTime, 0.0, 1.0));
  const double pass = std::floor(normalizedTime);
  // The very end of a pass shows the end pose, not the start of the next.
  if (normalizedTime > 0 && normalizedTime - pass < Tolerance) return 1.0f;
  // A looping state at 2.25 stands at 0.25 of its clip.
  return static_cast<float>(normalizedTime - pass);
}

LocalPose PoseOf(const AnimatorState* state, double normalizedTime, const std::string& path, const LocalPose& rest) {
  if (state == nullptr || !state->clip) return rest;
  const ClipTrack* track = state->clip->FindTrack(path);
  return track != nullptr ? state->clip->Sample(*track, ClipTime(*state, normalizedTime), rest) : rest;
}

bool Poses(const AnimatorState* state, const std::string& path) {
  return state != nullptr && state->clip && state->clip->FindTrack(path) != nullptr;
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _layers.clear();
  _bools.Clear();
  _triggers.Clear();
  _bindings.clear();
  if (!_controller) return;
  for (const AnimatorLayer& layer : _controller->Layers()) {
    LayerState state;
    state.current.state = layer.FindState(layer.defaultState);
    // An unknown default falls back to the first state. Only a layer without states keeps a null
    // current state, and Tick skips it.
    if (state.current.state == nullptr && !layer.states.empty()) state.current.state = &layer.states.front();
    _layers.push_back(state);
  }
  // The objects are looked up and their rest poses read when a pose is first applied, not here.
  for (const std::string& path : _controller->PosedPaths()) _bindings.push_back(Binding{path, nullptr, {}});
}

void Animator::OnEnable() { Runtime::Current().Service<AnimatorSystem>().Add(*this); }

void Animator::OnDisable() {
  if (Runtime::HasCurrent()) Runtime::Current().Service<AnimatorSystem>().Remove(*this);
}

// ---------------------------------------------------------------------------
// Playing states
// ---------------------------------------------------------------------------
int Animator::ResolveLayer(std::string_view stateName, int layer, const char* operation) const {
  if (layer >= 0) {
    if (HasState(layer, stateName)) return layer;
  } else {
    for (int i = 0; i < LayerCount(); ++i)
      if (HasState(i, stateName)) return i;
  }
  Debug::LogWarning(fmt::format("Animator.{}: no state '{}' on layer {} of '{}'", operation, stateName, layer,
                                gameObject().Name()));
  return -1;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return _controller && layer >= 0 && layer < LayerCount() && _controller->Layers()[layer].FindState(stateName) != nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int index = ResolveLayer(stateName, layer, "Play");
  if (index < 0) return;
  LayerState& state = _layers[index];
  state.current = Playback{_controller->Layers()[index].FindState(stateName), normalizedTime, true};
  state.next.reset();
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  const int index = ResolveLayer(stateName, layer, "CrossFade");
  if (index < 0) return;
  LayerState& state = _layers[index];
  const AnimatorState& target = *_controller->Layers()[index].FindState(stateName);
  // A duration of 0.25 from a state 2 seconds long fades for 0.5 seconds. The current state cannot
  // be null: the layer has at least the target, and SetController gives any layer with states a
  // current one.
  StartFade(state, target, normalizedTransitionDuration * state.current.state->length, normalizedTimeOffset);
}

void Animator::StartFade(LayerState& layer, const AnimatorState& target, double fadeSeconds, double offset) {
  // Switching at once here also means that a running fade has a length above zero, which ApplyPose
  // divides by.
  if (fadeSeconds <= 0) {
    layer.current = Playback{&target, offset, true};
    layer.next.reset();
    return;
  }
  // A fade started during another replaces its target; the state being left stays current.
  layer.next = Playback{&target, offset, true};
  layer.fadeSeconds = fadeSeconds;
  layer.fadeElapsed = 0;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) {
  if (playback.state == nullptr) return {};
  return {playback.state->name, static_cast<float>(playback.time), playback.state->length, playback.state->loop};
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  return layer >= 0 && layer < LayerCount() ? InfoOf(_layers[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  return IsInTransition(layer) ? InfoOf(*_layers[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && _layers[layer].next.has_value();
}

// ---------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------
bool Animator::CheckParameter(std::string_view name, AnimatorParameterType type) const {
  // An unknown name yields no type, which equals neither type, so it is refused just like a
  // parameter of the wrong type.
  if (_controller && _controller->ParameterType(name) == type) return true;
  Debug::LogWarning(fmt::format("Animator of '{}' has no {} parameter '{}'", gameObject().Name(),
                                type == AnimatorParameterType::Bool ? "bool" : "trigger", name));
  return false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (CheckParameter(name, AnimatorParameterType::Bool)) _bools.Set(name, value);
}

bool Animator::GetBool(std::string_view name) const {
  return BoolValue(name, _controller ? _controller->FindParameter(name) : nullptr);
}

bool Animator::BoolValue(std::string_view name, const AnimatorParameter* parameter) const {
  // Only values that were set are stored; others read the controller's default, and a name the
  // controller does not know reads as false.
  if (const bool* set = _bools.Find(name)) return *set;
  return parameter != nullptr && parameter->defaultValue;
}

void Animator::SetTrigger(std::string_view name) {
  if (CheckParameter(name, AnimatorParameterType::Trigger)) _triggers.Set(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
  _triggers.Erase(name);
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------
void Animator::Tick(float deltaTime) {
  if (!_controller) return;
  std::vector<PendingEvent> fired;
  const double step = static_cast<double>(deltaTime) * _speed;
  for (size_t i = 0; i < _layers.size(); ++i) {
    LayerState& layer = _layers[i];
    if (layer.current.state == nullptr) continue;
    // No transition is looked for during a fade, so a trigger set meanwhile waits until the fade
    // is over. A transition taken here already advances in this same tick.
    if (!layer.next) TryTransition(layer, _controller->Layers()[i]);
    Advance(layer.current, step, fired);
    if (!layer.next) continue;
    Advance(*layer.next, step, fired);
    layer.fadeElapsed += step;
    if (layer.fadeElapsed + Tolerance >= layer.fadeSeconds) {
      // The target keeps the time it reached while fading in, so it carries on instead of
      // restarting.
      layer.current = *layer.next;
      layer.next.reset();
    }
  }
  ApplyPose();
  // Handlers run once the state machine has settled, so one that plays another
  // state does not disturb this frame's bookkeeping.
  Deliver(fired);
}

void Animator::TryTransition(LayerState& layer, const AnimatorLayer& data) {
  // Transitions from any state are checked first, then those of the current state.
  for (bool fromAny : {true, false}) {
    // The first match in declared order wins, and at most one transition is taken per call.
    for (const AnimatorTransition& transition : data.transitions) {
      if (transition.from.empty() != fromAny) continue;
      if (!fromAny && transition.from != layer.current.state->name) continue;
      // Without this, a condition that stays true would restart the state it has already led to.
      if (fromAny && !transition.canTransitionToSelf && transition.to == layer.current.state->name) continue;
      if (!ConditionsMet(transition, layer.current)) continue;
      const AnimatorState* target = data.FindState(transition.to);
      if (target == nullptr) continue;
      // Triggers are used up only once the target is known to exist. They are shared by all
      // layers, so a later layer no longer sees them in this tick. Bool names are harmless here
      // because SetTrigger stores only triggers.
      for (const AnimatorCondition& condition : transition.conditions) ResetTrigger(condition.parameter);
      StartFade(layer, *target, transition.duration * layer.current.state->length, 0);
      return;
    }
  }
}

bool Animator::ConditionsMet(const AnimatorTransition& transition, const Playback& current) const {
  // The time is not wrapped, so an exit time of 2 waits for two passes of a looping state, and one
  // of 0.9 stays met in later passes too.
  if (transition.exitTime && current.time + Tolerance < *transition.exitTime) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const AnimatorCondition& c) {
    const AnimatorParameter* parameter = _controller->FindParameter(c.parameter);
    // A trigger condition ignores its value field: it asks only whether the trigger is set.
    if (parameter != nullptr && parameter->type == AnimatorParameterType::Trigger) return IsTriggerSet(c.parameter);
    return BoolValue(c.parameter, parameter) == c.value;
  });
}

void Animator::Advance(Playback& playback, double deltaTime, std::vector<PendingEvent>& fired) const {
  const AnimatorState& state = *playback.state;
  const double from = playback.time;
  // Half a second at speed 2 in a state 4 seconds long adds 0.25. A state without length completes
  // one pass per tick, whatever the frame time.
  const double to = from + (state.length > 0 ? deltaTime * state.speed / state.length : 1.0);
  playback.time = to;
  const bool includeFrom = std::exchange(playback.fresh, false);
  // With no forward movement no event is due, except one at the starting point of a playback that
  // was just begun.
  if (to <= from && !includeFrom) return;
  // Each pass of a looping state raises its events again; a state that does not
  // loop raises them in its first pass only.
  const double firstPass = std::floor(from);
  // The tolerance brings in the next pass when rounding leaves the time just short of it, so that
  // its events at 0 are not late.
  const double lastPass = state.loop ? std::floor(to + Tolerance) : 0;
  std::vector<std::pair<double, const AnimationEvent*>> due;
  // A looping state going from 0.9 to 2.1 with an event at 0.5 tries 0.5, 1.5 and 2.5, and only
  // 1.5 is due.
  for (double pass = state.loop ? firstPass : 0; pass <= lastPass; ++pass) {
    for (const AnimationEvent& event : state.events) {
      const double at = pass + event.normalizedTime;
      const bool atStart = includeFrom && std::fabs(at - from) <= Tolerance;
      // Both bounds are shifted by the same tolerance, so the windows of successive ticks meet
      // without overlap: an event fired slightly early is not fired again in the next tick.
      if (atStart || (at > from + Tolerance && at <= to + Tolerance)) due.emplace_back(at, &event);
    }
  }
  // Events may be declared in any order; those at equal times keep the order in which they were
  // collected.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, event] : due) fired.push_back({state.name, event->name});
}

// The events carry copies of their names, so a handler may replace the controller without spoiling
// the rest of the list.
void Animator::Deliver(const std::vector<PendingEvent>& fired) {
  for (const PendingEvent& event : fired) {
    bool handled = false;
    for (Transform* t = &transform(); t != nullptr; t = t->Parent()) {
      for (AnimationEventReceiver* receiver : t->gameObject().GetComponents<AnimationEventReceiver>()) {
        try {
          // The call stands left of the "or", so the remaining receivers still get an event that
          // one has already handled.
          handled = receiver->OnAnimationEvent(event.name) || handled;
        } catch (const std::exception& error) {
          Debug::LogUnhandled("an animation event", error);
          // A receiver that threw did exist, so the warning about a missing receiver would be
          // misleading.
          handled = true;
        }
      }
    }
    if (!handled)
      Debug::LogWarning(fmt::format("Animation event '{}' of state '{}' on '{}' has no receiver", event.name,
                                    event.state, gameObject().Name()));
  }
}

// ---------------------------------------------------------------------------
// Posing the model
// ---------------------------------------------------------------------------
GameObject* Animator::Bound(Binding& binding) {
  // While the reference is empty the path is walked again on each call, so a child that appears
  // later is still picked up.
  if (binding.object) return binding.object.Get();
  Transform* found = &transform();
  std::string_view rest = binding.path;
  while (found != nullptr && !rest.empty()) {
    const size_t slash = rest.find('/');
    // Descends one name at a time: "Arm/Sword" finds "Arm", then "Sword" below it.
    found = found->Find(std::string(rest.substr(0, slash)));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  if (found == nullptr) return nullptr;
  binding.object = &found->gameObject();
  // Must be read before ApplyPose first writes to this object, or an animated pose would be taken
  // for the rest pose.
  binding.rest = {found->LocalPosition(), found->LocalRotation()};
  return binding.object.Get();
}

void Animator::ApplyPose() {
  for (Binding& binding : _bindings) {
    GameObject* object = Bound(binding);
    if (object == nullptr) continue;
    LocalPose pose = binding.rest;
    for (size_t i = 0; i < _layers.size(); ++i) {
      const LayerState& layer = _layers[i];
      const AnimatorState* next = layer.next ? layer.next->state : nullptr;
      // The base layer owns every posed child; a higher layer overrides only what its states pose.
      if (i > 0 && !Poses(layer.current.state, binding.path) && !Poses(next, binding.path)) continue;
      // Replaces the result of the lower layers instead of adding to it. Channels that the clip
      // leaves out come from the rest pose, not from the layer below.
      pose = PoseOf(layer.current.state, layer.current.time, binding.path, binding.rest);
      if (next != nullptr) {
        // 0.05 seconds into a fade of 0.2 gives 0.25. Tick ends a fade that has reached its
        // length, so the weight stays below 1.
        const auto weight = static_cast<float>(layer.fadeElapsed / layer.fadeSeconds);
        pose = LocalPose::Blend(pose, PoseOf(next, layer.next->time, binding.path, binding.rest), weight);
      }
    }
    // Written on each tick even when no state poses this child, which returns it to its rest pose.
    object->transform().SetLocalPosition(pose.position);
    object->transform().SetLocalRotation(pose.rotation);
  }
}

}  // namespace Engine

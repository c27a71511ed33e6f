#pragma once
// A behaviour attached to a GameObject. The engine calls its lifecycle hooks;
// see Runtime::Frame for when each one runs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;

enum class TriggerMessage : std::uint8_t { Enter = 1, Stay = 2, Exit = 4 };
enum class LifecycleHook : std::uint8_t { Awake = 1, OnEnable = 2, Start = 4, Update = 8, OnDisable = 16, OnDestroy = 32 };

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  // Only a component's own flag; its object's active state is separate.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroyPending() const { return _destroyPending; }

  // Starts a routine owned by this component's object; it runs at once up to
  // its first wait. Starting on an inactive object logs an error and does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Whether this component's class (or one between it and Component) has its
  // own handler for the message: contacts are delivered only to those that do.
  bool HandlesTriggerMessage(TriggerMessage message) const {
    return (_triggerHandlers & static_cast<std::uint8_t>(message)) != 0;
  }
  // The same for a lifecycle hook: the engine calls only the hooks a class
  // has, since Component's own do nothing (most parts of a model have no
  // tick, most interface elements no start).
  bool HasHook(LifecycleHook hook) const { return (_hooks & static_cast<std::uint8_t>(hook)) != 0; }
  template <class T> static constexpr std::uint8_t HooksOf() {
    using Inherited = void (Component::*)();
    return static_cast<std::uint8_t>(
        FlagIf(!std::is_same_v<decltype(&T::Awake), Inherited>, LifecycleHook::Awake) |
        FlagIf(!std::is_same_v<decltype(&T::OnEnable), Inherited>, LifecycleHook::OnEnable) |
        FlagIf(!std::is_same_v<decltype(&T::Start), Inherited>, LifecycleHook::Start) |
        FlagIf(!std::is_same_v<decltype(&T::Update), Inherited>, LifecycleHook::Update) |
        FlagIf(!std::is_same_v<decltype(&T::OnDisable), Inherited>, LifecycleHook::OnDisable) |
        FlagIf(!std::is_same_v<decltype(&T::OnDestroy), Inherited>, LifecycleHook::OnDestroy));
  }
  // Known from the class alone, so it is worked out once, when one is added.
  template <class T> static constexpr std::uint8_t TriggerHandlersOf() {
    using Inherited = void (Component::*)(Collider&);
    return static_cast<std::uint8_t>(
        FlagIf(!std::is_same_v<decltype(&T::OnTriggerEnter), Inherited>, TriggerMessage::Enter) |
        FlagIf(!std::is_same_v<decltype(&T::OnTriggerStay), Inherited>, TriggerMessage::Stay) |
        FlagIf(!std::is_same_v<decltype(&T::OnTriggerExit), Inherited>, TriggerMessage::Exit));
  }

 private:
  friend class GameObject;
  friend class Runtime;

  static constexpr size_t NoSlot = static_cast<size_t>(-1);

  GameObject* _gameObject = nullptr;
  size_t _registrySlot = NoSlot;  // where the runtime lists it, so that leaving costs nothing
  bool _enabled = true;
  bool _awakened = false;
  bool _enableDelivered = false;  // OnEnable ran without a matching OnDisable
  bool _started = false;
  bool _destroyPending = false;
  std::uint8_t _triggerHandlers = 0;
  std::uint8_t _hooks = 0;

  // The flag's bit when the class overrides the hook it stands for.
  template <class Flag> static constexpr std::uint8_t FlagIf(bool overridden, Flag flag) {
    return overridden ? static_cast<std::uint8_t>(flag) : std::uint8_t{0};
  }
};

}  // namespace Engine

// Component's lookup templates are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"

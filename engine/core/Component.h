#pragma once
// A behaviour attached to a GameObject. The engine calls its lifecycle hooks;
// see Runtime::Frame for when each one runs.
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;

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
};

}  // namespace Engine

// Component's lookup templates are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"

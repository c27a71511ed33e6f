#pragma once
// Base of every single-instance service. `Singleton<>` holds what all services
// share; `Singleton<T>` finds, makes and de-duplicates the one live T.
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Core {

template <class T = void>
class Singleton;

template <>
class Singleton<void> : public Engine::Component {
 public:
  // True once the application has begun to quit; from then on no service is handed out.
  static inline bool Quitting = false;
  // A new run of the game (a fresh runtime) has not begun to quit.
  static void ResetForNewRun() { Quitting = false; }

  void OnApplicationQuit() override { Quitting = true; }
};

template <class T>
class Singleton : public Singleton<void> {
 public:
  // The live service of class T, found in the loaded scenes or made on demand;
  // nullptr while quitting.
  static T* Instance() {
    if (Quitting) return nullptr;
    std::lock_guard lock(Lock());
    if (_instance) return _instance.Get();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const std::vector<T*> found = runtime.FindObjectsOfType<T>();
    if (!found.empty()) {
      for (size_t i = 1; i < found.size(); ++i) runtime.Destroy(found[i]);
      _instance = found.front();
      return found.front();
    }
    Engine::GameObject* object = runtime.CreateObject("");
    T* created = object->AddComponent<T>();
    if (!_instance) _instance = created;
    return _instance.Get();
  }

  // The base creation step. A service with a creation step of its own
  // overrides Awake and does not call this one.
  void Awake() override {
    if (_persistent) {
      Engine::Runtime& runtime = Engine::Runtime::Current();
      runtime.DontDestroyOnLoad(&gameObject());
      const std::vector<T*> found = runtime.FindObjectsOfType<T>();
      if (found.size() >= 2) {
        for (size_t i = 1; i < found.size(); ++i) runtime.Destroy(&found[i]->gameObject());
        _instance = found.front();
      }
    }
    OnAwake();
  }

 protected:
  virtual void OnAwake() {}

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }

  static inline Engine::Ref<T> _instance;
  const bool _persistent = true;
};

}  // namespace Core

#pragma once
// The running engine: every live object, the scenes, routines, time, the
// random generator, templates and the settings store, and the one function
// that runs a frame (Frame). Tests make one per test; the executable makes one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace Engine {

class SettingsStore;

struct RuntimeConfig {
  std::string persistentDataPath;   // empty: the default folder
  std::string applicationDataPath;  // empty: the persistent data folder
  std::string assetPath;            // shipped files (assets/)
  std::uint64_t seed = 0;
  std::optional<SystemLanguage> language;  // overrides the device language
  // The game writes its saves and settings on a thread of its own, so that no
  // frame waits for the disk; tests and tools find them on the disk at once.
  bool writeSavesInBackground = false;
};

// Engine services hook themselves into the frame at fixed places.
struct FrameHooks {
  std::vector<std::function<void()>> input;            // 1. read the pointer
  std::vector<std::function<void(float)>> fixedStep;   // 2. physics step, then trigger contacts
  std::vector<std::function<void()>> interface;        //    pointer clicks on interface elements
  std::vector<std::function<void()>> lateUpdate;       // 6. animation, navigation, tweens
  std::vector<std::function<void()>> render;           // 7. windowed only
  std::vector<std::function<void()>> sceneUnloading;   // 8. before the old scene's objects go
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Objects are created as roots of the active scene (or of the scene being
  // built), or as children of `parent`.
  GameObject* CreateObject(const std::string& name = "GameObject", Transform* parent = nullptr);
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  void MoveGameObjectToScene(GameObject* object, Scene& scene);

  Scene& ActiveScene();
  Scene& SurvivorScene() { return *_survivors; }
  std::vector<Scene*> LoadedScenes();

  // Components of type T on active objects of every loaded scene, in hierarchy order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : LoadedScenes())
      for (GameObject* root : scene->RootObjects())
        if (!root->IsDestroyPending())
          for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    return found;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // Whether FindObjectsOfType would find the component now: on an active
  // object of a loaded scene, neither it nor its root being destroyed.
  bool IsFoundBySearch(const Component& component);
  // The components of a list that a search would find, in the order it
  // finds them; what a search gives, without walking the scenes.
  template <class T>
  std::vector<T*> InSearchOrder(const std::vector<T*>& components) {
    std::vector<T*> found;
    for (T* c : components)
      if (IsFoundBySearch(*c)) found.push_back(c);
    if (found.size() < 2) return found;
    std::vector<std::pair<std::vector<size_t>, T*>> placed;
    placed.reserve(found.size());
    for (T* c : found) placed.emplace_back(SearchPosition(*c), c);
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < placed.size(); ++i) found[i] = placed[i].second;
    return found;
  }

  // Scene, root and sibling places from the root down: a search meets a
  // component with a smaller position first.
  std::vector<size_t> SearchPosition(const Component& component);
  // Grows with every change that may alter the order in which a search
  // meets components it met before: re-parenting, sibling moves, roots
  // moving between scenes. New objects and components join without it.
  std::uint64_t SearchOrderChangeCount() const {
    return Transform::HierarchyChangeCount() + Transform::SiblingMoveCount() + _rootSceneMoves;
  }

  // Runs one frame of the given real length (see the comment in Runtime.cpp).
  void Frame(float unscaledDeltaTime);
  void RunFrames(int count, float unscaledDeltaTime = 1.0f / 60.0f);
  void RunSeconds(double seconds, float unscaledDeltaTime = 1.0f / 60.0f);

  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  bool HasQuit() const { return _hasQuit; }
  // Quit notification to every live component, then everything is destroyed.
  void Shutdown();

  SceneManager& Scenes() { return _scenes; }
  TemplateLibrary& Templates() { return _templates; }
  RoutineScheduler& Routines() { return _routines; }
  TimeState& TimeData() { return _time; }
  RandomGenerator& Rng() { return _random; }
  FrameHooks& Hooks() { return _hooks; }
  SettingsStore& Settings() { return *_settings; }
  ScreenState& ScreenData() { return _screen; }

  // Engine services (physics world, navigation, tweens, audio...) live here,
  // one per type, made on first use and destroyed with the runtime.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    auto created = std::make_shared<T>(*this);
    const size_t index = ServiceIndex<T>();
    if (_servicesByIndex.size() <= index) _servicesByIndex.resize(index + 1, nullptr);
    _servicesByIndex[index] = created.get();
    _serviceOrder.push_back(created);
    return *created;
  }
  template <class T>
  T* FindService() {
    const size_t index = ServiceIndex<T>();
    return index < _servicesByIndex.size() ? static_cast<T*>(_servicesByIndex[index]) : nullptr;
  }
  const RuntimeConfig& Config() const { return _config; }
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  // The frame rate a window falls to after a while without input, so that a
  // still scene does not keep a core busy; 0 (the default): never.
  int IdleFrameRate() const { return _idleFrameRate; }
  void SetIdleFrameRate(int fps) { _idleFrameRate = fps > 0 ? fps : 0; }
  // Called once after the first scene has loaded (engine start-up hooks).
  std::vector<std::function<void()>>& AfterFirstSceneLoad() { return _afterFirstSceneLoad; }

  // While > 0, new components get no lifecycle steps (templates and scenes being built).
  bool IsBuilding() const { return _buildDepth > 0; }

  // Lifecycle plumbing used by GameObject and Component.
  void OnComponentAttached(Component& component);
  void OnHierarchyActivated(GameObject& object);
  void OnHierarchyDeactivated(GameObject& object);
  void OnComponentEnabledChanged(Component& component);
  // A root that belongs to no scene and gets no lifecycle (a template's dormant instance).
  GameObject* CreateDormantRoot(const std::string& name);
  void BeginBuild() { ++_buildDepth; }
  void EndBuild() { --_buildDepth; }
  void ActivateNewHierarchy(GameObject& root);

 private:
  void BeginFrame(float unscaledDeltaTime);
  void RunFixedSteps();
  void StartPendingComponents();
  static bool IsDueToStart(const Component& component);
  void StartComponent(Component& component);
  void TickComponents();
  void EndFrame();
  void ProcessDestroyQueue();
  void ProcessTimedDestroys();
  void LoadPendingScene();
  void UnloadScenes();
  void DestroyNow(GameObject& object);
  static void MarkDestroyPending(GameObject& object);
  // The object and everything below it, depth first, parents before their children.
  static void AppendBranch(GameObject& object, std::vector<GameObject*>& branch);
  void DestroyComponentNow(Component& component);
  void DeliverAwakeAndEnable(GameObject& object);
  // One component's creation, enable and disable steps.
  void RunAwake(Component& component);
  static bool EnableIsDue(const Component& component);
  void RunEnable(Component& component);
  void RunDisableIfEnabled(Component& component);
  void DeliverDisable(GameObject& object);
  static GameObject* ObjectOf(const Transform* transform) { return &transform->gameObject(); }
  static Component* ComponentOf(const std::unique_ptr<Component>& component) { return component.get(); }
  // Handles to what a walk met at one object (hooks may add, remove and
  // destroy as it goes), pushed on a stack that nested walks share and
  // popped when the walk leaves the object: no list is made per object.
  template <class T>
  class WalkFrame {
   public:
    template <class Range, class Handle>
    WalkFrame(std::vector<Ref<T>>& stack, const Range& items, Handle handle) : _stack(stack), _begin(stack.size()) {
      for (const auto& item : items) stack.emplace_back(handle(item));
      _count = stack.size() - _begin;
    }
    ~WalkFrame() { _stack.resize(_begin); }
    WalkFrame(const WalkFrame&) = delete;
    WalkFrame& operator=(const WalkFrame&) = delete;
    size_t Count() const { return _count; }
    T* operator[](size_t i) const { return _stack[_begin + i].Get(); }

   private:
    std::vector<Ref<T>>& _stack;
    size_t _begin;
    size_t _count;
  };
  // Every service type is numbered on its first use, so that finding a
  // service is an index into a list rather than a search by type name.
  static size_t NewServiceIndex();
  template <class T>
  static size_t ServiceIndex() {
    static const size_t index = NewServiceIndex();
    return index;
  }
  void Register(Component& component);
  void Unregister(Component& component);
  // Destroyed components and objects leave holes in their lists; these close them.
  void CompactRegistry();
  void CompactObjects();
  void RemoveRoot(GameObject& object);
  void SetRootScene(GameObject& object, Scene* scene);
  static bool SafeCall(const char* hook, const std::function<void()>& call);
  // A root goes to another scene as it is.
  void MoveRootToScene(GameObject& root, Scene* scene);

  RuntimeConfig _config;
  Runtime* _previous = nullptr;
  ScreenState _screen;
  std::vector<void*> _servicesByIndex;  // by ServiceIndex; null where none was made
  std::vector<std::shared_ptr<void>> _serviceOrder;  // destroyed in reverse order of creation
  TimeState _time;
  RandomGenerator _random;
  SceneManager _scenes;
  TemplateLibrary _templates;
  RoutineScheduler _routines;
  FrameHooks _hooks;
  std::unique_ptr<SettingsStore> _settings;
  std::vector<std::function<void()>> _afterFirstSceneLoad;
  bool _firstSceneLoaded = false;

  std::vector<std::unique_ptr<GameObject>> _objects;  // in creation order; empty slots until compaction
  size_t _objectHoles = 0;
  std::uint64_t _rootSceneMoves = 0;
  std::vector<std::unique_ptr<GameObject>> _dormantObjects;
  std::vector<std::unique_ptr<Scene>> _loadedScenes;  // active scene first
  std::unique_ptr<Scene> _survivors;
  Scene* _buildScene = nullptr;
  std::vector<GameObject*> _orphansForNextScene;
  std::vector<Component*> _registry;  // components with lifecycle, in creation order; holes until compaction
  size_t _registryHoles = 0;
  // What the start pass saw, so that a frame looks only at what may start:
  // the components it left waiting, in registry order, and the last one it
  // saw (those registered after it are new to the pass).
  std::vector<Ref<Component>> _waitingToStart;
  Ref<Component> _lastSeenByStart;
  std::vector<Ref<Component>> _startedNow;  // the pass's own list of those it started that tick
  std::vector<Ref<Component>> _ticking;     // started components that tick, in registry order
  std::vector<GameObject*> _destroyQueue;
  std::vector<GameObject*> _destroyedBranch;  // DestroyNow's list, kept for the next one
  std::vector<Ref<Component>> _walkedComponents;
  std::vector<Ref<GameObject>> _walkedChildren;
  std::vector<Component*> _componentDestroyQueue;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> _timedDestroys;
  int _buildDepth = 0;
  int _targetFrameRate = -1;
  int _idleFrameRate = 0;
  float _fixedAccumulator = 0;
  bool _quitRequested = false;
  bool _hasQuit = false;
};

template <class T>
T* TemplateRef<T>::Dormant() const {
  GameObject* root = Runtime::Current().Templates().Dormant(name);
  return root != nullptr ? root->GetComponent<T>() : nullptr;
}

template <class T>
T* TemplateRef<T>::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
  GameObject* root = Runtime::Current().Templates().Instantiate(name, position, rotation, parent);
  return root != nullptr ? root->GetComponent<T>() : nullptr;
}

}  // namespace Engine

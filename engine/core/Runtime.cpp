#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/SettingsStore.h"

namespace Engine {
namespace {
Runtime* g_current = nullptr;
constexpr int MaxFixedStepsPerFrame = 8;
// A search position's scene, root, a few levels down and the component's own place.
constexpr size_t TypicalSearchDepth = 8;
}  // namespace

Runtime::Runtime(RuntimeConfig config)
    : _config(std::move(config)), _previous(g_current), _random(_config.seed) {
  if (_config.persistentDataPath.empty()) _config.persistentDataPath = Application::DefaultPersistentDataPath();
  // Ends with a separator: the game names files under it by appending to it.
  if (_config.applicationDataPath.empty()) _config.applicationDataPath = _config.persistentDataPath + "/";
  g_current = this;
  _survivors = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  // Objects made before any scene is opened (tests, tools) live in an untitled scene.
  _loadedScenes.push_back(std::make_unique<Scene>("Untitled", -2));
  _settings = std::make_unique<SettingsStore>(_config.persistentDataPath, _config.writeSavesInBackground);
}

Runtime::~Runtime() {
  _routines.Clear();
  _templates.Clear();
  _registry.clear();
  // Children go before their parents so no transform outlives its parent's list.
  for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) it->reset();
  _objects.clear();
  for (auto it = _dormantObjects.rbegin(); it != _dormantObjects.rend(); ++it) it->reset();
  _dormantObjects.clear();
  _servicesByIndex.clear();
  while (!_serviceOrder.empty()) _serviceOrder.pop_back();
  g_current = _previous;
}

Runtime& Runtime::Current() {
  if (g_current == nullptr) throw NullReferenceException("No engine runtime is running");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

size_t Runtime::NewServiceIndex() {
  static std::atomic<size_t> next{0};
  return next++;
}

bool Runtime::SafeCall(const char* hook, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Debug::LogUnhandled(hook, error);
  } catch (...) {
    Debug::LogError(std::string("Unhandled non-standard error in ") + hook);
  }
  return false;
}

// ---------------------------------------------------------------------------
// One frame. The order is fixed so that what the game's components see is the
// same every frame, headless or windowed:
//   1. time advances and the pointer is read, so every later step sees this
//      frame's press and release;
//   2. physics runs its fixed steps and reports trigger contacts, and pointer
//      clicks on interface elements are delivered: both happen before the
//      per-frame ticks, which may react to them;
//   3. components that have not started yet start (only enabled ones), so a
//      component's first tick always follows its first-start;
//   4. the per-frame tick;
//   5. routines resume, after the ticks, in the frame in which their wait ends;
//   6. animation, navigation and tweens move things after the game decided;
//   7. the window draws what the frame produced;
//   8. destruction and a requested scene load take effect last, so that a
//      destroyed object still answers for the rest of its frame. The settings
//      store writes itself if it changed, and a requested quit happens.
// ---------------------------------------------------------------------------
void Runtime::Frame(float unscaledDeltaTime) {
  if (_hasQuit) return;
  BeginFrame(unscaledDeltaTime);
  for (auto& hook : _hooks.input) SafeCall("input", hook);
  RunFixedSteps();
  for (auto& hook : _hooks.interface) SafeCall("interface events", hook);
  StartPendingComponents();
  TickComponents();
  _routines.Tick();
  for (auto& hook : _hooks.lateUpdate) SafeCall("late update", hook);
  for (auto& hook : _hooks.render) SafeCall("render", hook);
  EndFrame();
}

void Runtime::RunFrames(int count, float unscaledDeltaTime) {
  for (int i = 0; i < count && !_hasQuit; ++i) Frame(unscaledDeltaTime);
}

void Runtime::RunSeconds(double seconds, float unscaledDeltaTime) {
  const double end = _time.unscaledTime + seconds - 1e-9;
  while (!_hasQuit && _time.unscaledTime < end) Frame(unscaledDeltaTime);
}

void Runtime::BeginFrame(float unscaledDeltaTime) {
  ++_time.frameCount;
  _time.unscaledDeltaTime = unscaledDeltaTime;
  _time.deltaTime = unscaledDeltaTime * _time.timeScale;
  _time.unscaledTime += unscaledDeltaTime;
  _time.time += _time.deltaTime;
}

void Runtime::RunFixedSteps() {
  _fixedAccumulator += _time.deltaTime;
  int steps = 0;
  while (_fixedAccumulator + 1e-6f >= _time.fixedDeltaTime && steps < MaxFixedStepsPerFrame) {
    _fixedAccumulator -= _time.fixedDeltaTime;
    ++steps;
    for (auto& hook : _hooks.fixedStep) SafeCall("fixed step", [&] { hook(_time.fixedDeltaTime); });
  }
  if (steps == MaxFixedStepsPerFrame) _fixedAccumulator = 0;  // a long stall does not snowball
}

// No component is destroyed before the frame's end, where the registry is
// compacted in order, so a live component's slot tells where it stands all
// through the start pass and the ticks.
void Runtime::StartPendingComponents() {
  // In registry order: the components the last pass left waiting, then every
  // one registered since, then those that a Start adds. Without the last one
  // seen (destroyed, or none yet) the pass looks at the whole registry.
  size_t next = 0;
  size_t stillWaiting = 0;
  if (const Component* last = _lastSeenByStart.Get()) {
    next = last->_registrySlot + 1;
    // A Start here adds to the registry, never to this list.
    for (const Ref<Component>& waiting : _waitingToStart) {
      Component* c = waiting.Get();
      if (c == nullptr) continue;
      if (IsDueToStart(*c))
        StartComponent(*c);
      else
        _waitingToStart[stillWaiting++] = waiting;
    }
  }
  _waitingToStart.resize(stillWaiting);
  for (; next < _registry.size(); ++next) {
    Component* c = _registry[next];
    if (c == nullptr || c->_started) continue;
    if (IsDueToStart(*c))
      StartComponent(*c);
    else
      _waitingToStart.emplace_back(c);
  }
  _lastSeenByStart = _registry.empty() ? nullptr : _registry.back();
  if (_startedNow.empty()) return;
  // Those started now join the ticking ones where the registry has them.
  const auto gone = [](const Ref<Component>& c) { return !c; };
  std::erase_if(_startedNow, gone);
  const auto bySlot = [](const Ref<Component>& a, const Ref<Component>& b) {
    return a.Get()->_registrySlot < b.Get()->_registrySlot;
  };
  std::erase_if(_ticking, gone);
  const auto ticked = static_cast<std::ptrdiff_t>(_ticking.size());
  _ticking.insert(_ticking.end(), _startedNow.begin(), _startedNow.end());
  _startedNow.clear();
  std::inplace_merge(_ticking.begin(), _ticking.begin() + ticked, _ticking.end(), bySlot);
}

bool Runtime::IsDueToStart(const Component& component) {
  return component._awakened && !component._destroyPending && component.IsActiveAndEnabled();
}

void Runtime::StartComponent(Component& component) {
  component._started = true;
  if (component.HasHook(LifecycleHook::Update)) _startedNow.emplace_back(&component);
  if (component.HasHook(LifecycleHook::Start)) SafeCall("Start", [&component] { component.Start(); });
}

void Runtime::TickComponents() {
  // Destroyed ones leave the list on the way.
  size_t kept = 0;
  for (size_t i = 0; i < _ticking.size(); ++i) {
    Component* c = _ticking[i].Get();
    if (c == nullptr) continue;
    if (kept != i) _ticking[kept] = _ticking[i];
    ++kept;
    if (c->_destroyPending || !c->IsActiveAndEnabled()) continue;
    SafeCall("Update", [c] { c->Update(); });
  }
  _ticking.resize(kept);
}

void Runtime::EndFrame() {
  ProcessTimedDestroys();
  ProcessDestroyQueue();
  if (_scenes.HasPending()) LoadPendingScene();
  CompactRegistry();
  CompactObjects();
  _settings->FlushIfChanged();
  if (_quitRequested) Shutdown();
}

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------
GameObject* Runtime::CreateObject(const std::string& name, Transform* parent) {
  auto object = std::make_unique<GameObject>(name);
  GameObject* raw = object.get();
  if (parent != nullptr && parent->gameObject()._dormant) {
    raw->_dormant = true;
    _dormantObjects.push_back(std::move(object));
    raw->transform().SetParent(parent, false);
    return raw;
  }
  raw->_objectSlot = _objects.size();
  _objects.push_back(std::move(object));
  if (parent != nullptr) {
    raw->_scene = parent->gameObject().GetScene();
    raw->transform().SetParent(parent, false);
  } else {
    SetRootScene(*raw, _buildScene != nullptr ? _buildScene : &ActiveScene());
  }
  return raw;
}

void Runtime::SetRootScene(GameObject& object, Scene* scene) {
  object.SetSceneRecursive(scene);
  if (scene != nullptr) scene->AddRoot(object);
}

void Runtime::RemoveRoot(GameObject& object) {
  if (object.transform().Parent() != nullptr || object._scene == nullptr) return;
  object._scene->RemoveRoot(object);
}

GameObject* Runtime::CreateDormantRoot(const std::string& name) {
  auto object = std::make_unique<GameObject>(name);
  object->_dormant = true;
  GameObject* raw = object.get();
  _dormantObjects.push_back(std::move(object));
  return raw;
}

void Runtime::Destroy(GameObject* object, float delay) {
  if (object == nullptr || object->_dormant) return;
  if (delay > 0) {
    _timedDestroys.push_back({Ref<GameObject>(object), _time.time + delay});
    return;
  }
  if (object->_destroyPending) return;
  MarkDestroyPending(*object);
  _destroyQueue.push_back(object);
}

void Runtime::MarkDestroyPending(GameObject& object) {
  object._destroyPending = true;
  for (Transform* child : object.transform().Children()) MarkDestroyPending(child->gameObject());
}

void Runtime::AppendBranch(GameObject& object, std::vector<GameObject*>& branch) {
  branch.push_back(&object);
  for (Transform* child : object.transform().Children()) AppendBranch(child->gameObject(), branch);
}

void Runtime::Destroy(Component* component) {
  if (component == nullptr || component->_destroyPending || component->gameObject()._dormant) return;
  component->_destroyPending = true;
  _componentDestroyQueue.push_back(component);
}

void Runtime::ProcessTimedDestroys() {
  std::vector<GameObject*> due;
  std::erase_if(_timedDestroys, [&](const TimedDestroy& entry) {
    if (!entry.object) return true;
    if (_time.time + 1e-9 < entry.at) return false;
    due.push_back(entry.object.Get());
    return true;
  });
  for (GameObject* object : due) Destroy(object);
}

void Runtime::ProcessDestroyQueue() {
  // Destroy steps may destroy more; keep going until nothing is queued.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    auto components = std::exchange(_componentDestroyQueue, {});
    for (Component* c : components) DestroyComponentNow(*c);
    auto objects = std::exchange(_destroyQueue, {});
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& ref : refs)
      if (ref) DestroyNow(*ref.Get());
  }
}

void Runtime::DestroyComponentNow(Component& component) {
  RunDisableIfEnabled(component);
  if (component._awakened && component.HasHook(LifecycleHook::OnDestroy))
    SafeCall("OnDestroy", [&] { component.OnDestroy(); });
  _routines.StopAllOf(component);
  Unregister(component);
  auto& list = component.gameObject()._components;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Runtime::DestroyNow(GameObject& object) {
  if (object.ActiveInHierarchy()) DeliverDisable(object);
  // The list of an earlier destruction is used again (a destroy step that
  // destroys at once, while this one goes on, gets one of its own).
  std::vector<GameObject*> subtree = std::exchange(_destroyedBranch, {});
  subtree.clear();
  AppendBranch(object, subtree);
  for (GameObject* o : subtree) {
    auto components = o->_components.size();
    for (size_t i = 0; i < components && i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      if (c->_awakened && c->HasHook(LifecycleHook::OnDestroy)) SafeCall("OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  for (GameObject* o : subtree) {
    _routines.StopAllOf(*o);
    for (auto& c : o->_components) Unregister(*c);
  }
  RemoveRoot(object);
  object.transform().DetachFromParent();
  // A timed destroy of one of these finds its handle empty and is dropped.
  // Newest first (children after their parents in creation order), so a
  // parent's child list is never read after a child is gone.
  std::sort(subtree.begin(), subtree.end(),
            [](const GameObject* a, const GameObject* b) { return a->_objectSlot > b->_objectSlot; });
  std::vector<std::unique_ptr<GameObject>> owned;
  owned.reserve(subtree.size());
  for (GameObject* o : subtree) {
    owned.push_back(std::move(_objects[o->_objectSlot]));
    ++_objectHoles;
  }
  for (auto& o : owned) {
    o->_components.clear();
    o.reset();
  }
  _destroyedBranch = std::move(subtree);
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || object->_dormant) return;
  GameObject& root = object->transform().Root()->gameObject();
  if (root._scene == _survivors.get()) return;
  MoveRootToScene(root, _survivors.get());
}

void Runtime::MoveGameObjectToScene(GameObject* object, Scene& scene) {
  if (object == nullptr || object->transform().Parent() != nullptr || object->_scene == &scene) return;
  MoveRootToScene(*object, &scene);
}

void Runtime::MoveRootToScene(GameObject& root, Scene* scene) {
  RemoveRoot(root);
  SetRootScene(root, scene);
  ++_rootSceneMoves;
}

bool Runtime::IsFoundBySearch(const Component& component) {
  if (component._destroyPending) return false;
  GameObject& object = component.gameObject();
  if (object._dormant || !object.ActiveInHierarchy()) return false;
  const GameObject& root = object.transform().Root()->gameObject();
  if (root._destroyPending || root._scene == nullptr) return false;
  if (root._scene == _survivors.get()) return true;
  return std::any_of(_loadedScenes.begin(), _loadedScenes.end(),
                     [&](const std::unique_ptr<Scene>& scene) { return scene.get() == root._scene; });
}

std::vector<size_t> Runtime::SearchPosition(const Component& component) {
  // Worked out from the object up to its root, then turned round.
  std::vector<size_t> position;
  position.reserve(TypicalSearchDepth);
  // An object's own components come before its children's (0 before 1 + a child's place).
  const Transform* t = &component.transform();
  for (; t->Parent() != nullptr; t = t->Parent()) position.push_back(1 + t->GetSiblingIndex());
  const GameObject& root = t->gameObject();
  // Survivors first, then the loaded scenes in their order (as LoadedScenes lists them).
  const auto loaded = std::find_if(_loadedScenes.begin(), _loadedScenes.end(),
                                   [&](const std::unique_ptr<Scene>& scene) { return scene.get() == root._scene; });
  const size_t sceneRank = root._scene == _survivors.get() ? 0 : 1 + static_cast<size_t>(loaded - _loadedScenes.begin());
  root._scene->CloseGaps();
  position.push_back(root._rootSlot);
  position.push_back(sceneRank);
  std::reverse(position.begin(), position.end());
  const auto& own = component.gameObject()._components;
  position.push_back(0);
  position.push_back(static_cast<size_t>(
      std::find_if(own.begin(), own.end(), [&](const auto& c) { return c.get() == &component; }) - own.begin()));
  return position;
}

Scene& Runtime::ActiveScene() { return *_loadedScenes.front(); }

std::vector<Scene*> Runtime::LoadedScenes() {
  // Survivors come first: a search finds the long-lived copy of a service
  // before the one a newly opened scene brings along.
  std::vector<Scene*> scenes{_survivors.get()};
  for (auto& s : _loadedScenes) scenes.push_back(s.get());
  return scenes;
}

// ---------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------
void Runtime::Register(Component& component) {
  component._registrySlot = _registry.size();
  _registry.push_back(&component);
}

void Runtime::Unregister(Component& component) {
  if (component._registrySlot == Component::NoSlot) return;
  _registry[component._registrySlot] = nullptr;
  component._registrySlot = Component::NoSlot;
  ++_registryHoles;
}

void Runtime::CompactRegistry() {
  if (_registryHoles == 0) return;
  std::erase(_registry, static_cast<Component*>(nullptr));
  for (size_t slot = 0; slot < _registry.size(); ++slot) _registry[slot]->_registrySlot = slot;
  _registryHoles = 0;
}

void Runtime::CompactObjects() {
  if (_objectHoles == 0) return;
  std::erase(_objects, nullptr);
  for (size_t slot = 0; slot < _objects.size(); ++slot) _objects[slot]->_objectSlot = slot;
  _objectHoles = 0;
}

void Runtime::RunAwake(Component& component) {
  component._awakened = true;
  if (component.HasHook(LifecycleHook::Awake)) SafeCall("Awake", [&] { component.Awake(); });
}

bool Runtime::EnableIsDue(const Component& component) {
  return component._enabled && !component._enableDelivered && component.gameObject().ActiveInHierarchy() &&
         !component._destroyPending;
}

void Runtime::RunEnable(Component& component) {
  component._enableDelivered = true;
  if (component.HasHook(LifecycleHook::OnEnable)) SafeCall("OnEnable", [&] { component.OnEnable(); });
}

void Runtime::RunDisableIfEnabled(Component& component) {
  if (!component._enableDelivered) return;
  component._enableDelivered = false;
  if (component.HasHook(LifecycleHook::OnDisable)) SafeCall("OnDisable", [&] { component.OnDisable(); });
}

void Runtime::OnComponentAttached(Component& component) {
  Register(component);
  if (IsBuilding() || !component.gameObject().ActiveInHierarchy()) return;
  RunAwake(component);
  if (EnableIsDue(component)) RunEnable(component);
}

void Runtime::OnComponentEnabledChanged(Component& component) {
  if (IsBuilding() || component.gameObject()._dormant) return;
  if (component._enabled) {
    if (!component.gameObject().ActiveInHierarchy() || component._enableDelivered) return;
    if (!component._awakened) RunAwake(component);
    RunEnable(component);
  } else {
    RunDisableIfEnabled(component);
  }
}

void Runtime::DeliverAwakeAndEnable(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  // Hooks may add components or children: walk what was there at the start.
  const WalkFrame components(_walkedComponents, object._components, &Runtime::ComponentOf);
  for (size_t i = 0; i < components.Count(); ++i) {
    Component* c = components[i];
    if (c == nullptr || c->_destroyPending || !object.ActiveInHierarchy()) continue;
    if (!c->_awakened) RunAwake(*c);
    if (EnableIsDue(*c)) RunEnable(*c);
  }
  const WalkFrame children(_walkedChildren, object.transform().Children(), &Runtime::ObjectOf);
  for (size_t i = 0; i < children.Count(); ++i)
    if (GameObject* child = children[i]; child != nullptr && child->ActiveSelf()) DeliverAwakeAndEnable(*child);
}

void Runtime::DeliverDisable(GameObject& object) {
  const WalkFrame components(_walkedComponents, object._components, &Runtime::ComponentOf);
  for (size_t i = 0; i < components.Count(); ++i)
    if (Component* c = components[i]) RunDisableIfEnabled(*c);
  _routines.StopAllOf(object);
  const WalkFrame children(_walkedChildren, object.transform().Children(), &Runtime::ObjectOf);
  for (size_t i = 0; i < children.Count(); ++i)
    if (GameObject* child = children[i]; child != nullptr && child->ActiveSelf()) DeliverDisable(*child);
}


void Runtime::OnHierarchyActivated(GameObject& object) {
  if (!IsBuilding()) DeliverAwakeAndEnable(object);
}

void Runtime::OnHierarchyDeactivated(GameObject& object) {
  if (!IsBuilding()) DeliverDisable(object);
}

void Runtime::ActivateNewHierarchy(GameObject& root) {
  if (!IsBuilding()) DeliverAwakeAndEnable(root);
}

// ---------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------
void Runtime::LoadPendingScene() {
  auto request = _scenes.TakePending();
  if (!request) return;
  const SceneManager::Entry* entry = _scenes.EntryAt(request->buildIndex);
  if (entry == nullptr) return;

  if (request->mode == LoadSceneMode::Single) {
    for (auto& hook : _hooks.sceneUnloading) SafeCall("scene unloading", hook);
    UnloadScenes();
  }
  auto scene = std::make_unique<Scene>(entry->name, request->buildIndex);
  Scene* raw = scene.get();
  _loadedScenes.insert(_loadedScenes.begin(), std::move(scene));
  for (GameObject* orphan : std::exchange(_orphansForNextScene, {})) {
    SetRootScene(*orphan, raw);
    ++_rootSceneMoves;
  }

  // Build the objects without hooks, deliver the argument, then run creation
  // and enable steps in hierarchy order. First-start follows next frame.
  BeginBuild();
  _buildScene = raw;
  SafeCall("scene build", entry->build);
  _buildScene = nullptr;
  EndBuild();

  const std::vector<GameObject*> roots = raw->RootObjects();
  if (request->deliver) {
    for (GameObject* root : roots)
      for (Component* c : root->GetComponentsInChildren<Component>())
        SafeCall("OnSceneLoaded", [&] { request->deliver(*c); });
  }
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& root : refs)
    if (root) DeliverAwakeAndEnable(*root.Get());
  if (request->operation) SceneManager::MarkDone(*request->operation);
  Debug::Log(fmt::format("Opened scene '{}' (build index {})", raw->Name(), raw->BuildIndex()));

  if (!_firstSceneLoaded) {
    _firstSceneLoaded = true;
    for (auto& hook : _afterFirstSceneLoad) SafeCall("after first scene load", hook);
  }
}

void Runtime::UnloadScenes() {
  // A disable or destroy step may make new objects in the scene that is
  // closing; they go with it. One that keeps doing so is cut off after a few
  // rounds, and what it made moves to the scene being opened rather than
  // being left in no scene at all.
  constexpr int MaxRounds = 8;
  std::vector<GameObject*> leftovers;
  for (auto& scene : _loadedScenes) {
    for (int round = 0; round < MaxRounds && !scene->RootObjects().empty(); ++round) {
      std::vector<Ref<GameObject>> refs(scene->RootObjects().begin(), scene->RootObjects().end());
      for (auto& root : refs)
        if (root) DestroyNow(*root.Get());
      ProcessDestroyQueue();
    }
    leftovers.insert(leftovers.end(), scene->RootObjects().begin(), scene->RootObjects().end());
  }
  if (!leftovers.empty())
    Debug::LogError(fmt::format("{} object(s) kept being made while a scene closed; they stay in the next scene",
                                leftovers.size()));
  _loadedScenes.clear();
  _orphansForNextScene = std::move(leftovers);
}

void Runtime::Shutdown() {
  if (_hasQuit) return;
  _quitRequested = true;
  const std::vector<Component*> live = _registry;
  for (Component* c : live)
    if (c != nullptr && c->_awakened) SafeCall("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  std::vector<Ref<GameObject>> roots;
  for (Scene* scene : LoadedScenes())
    for (GameObject* root : scene->RootObjects()) roots.emplace_back(root);
  for (auto& root : roots)
    if (root) DestroyNow(*root.Get());
  ProcessDestroyQueue();
  CompactRegistry();
  CompactObjects();
  _routines.Clear();
  _settings->FlushIfChanged();
  _settings->WaitUntilWritten();  // the last state is on the disk before the game is gone
  _hasQuit = true;
}

}  // namespace Engine

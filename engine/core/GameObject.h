#pragma once
// A scene object: a name, a layer, an active flag, a transform and components.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/CastCache.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class TemplateLibrary;
class Runtime;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  // Grows whenever an object's layer changes, so that answers kept by layer are known to be stale.
  static std::uint64_t LayerChangeCount();
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool ActiveSelf() const { return _activeSelf; }
  // Kept up to date by SetActive and re-parenting, so that reading it costs nothing.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Scene* GetScene() const { return _scene; }
  // Template the object was instantiated from ("" for objects built by hand).
  const std::string& TemplateName() const { return _templateName; }
  bool IsDormant() const { return _dormant; }
  bool IsDestroyPending() const { return _destroyPending; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->_triggerHandlers = Component::TriggerHandlersOf<T>();
    raw->_hooks = Component::HooksOf<T>();
    Attach(std::move(component));
    return raw;
  }

  template <class T> T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* typed = As<T>(*c); typed != nullptr && !c->IsDestroyPending()) return typed;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents<T>(found);
    return found;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform.Children())
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  // This object first, then its ancestors.
  template <class T> T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  using ComponentOwners = std::vector<std::unique_ptr<Component>, StoragePlaces<std::unique_ptr<Component>>>;
  const ComponentOwners& Components() const { return _components; }
  // False when no component it ever held has a handler for the message, so
  // that a contact needs no look at its components.
  bool MayHandleTriggerMessage(TriggerMessage message) const {
    return (_triggerHandlers & static_cast<std::uint8_t>(message)) != 0;
  }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;
  friend class TemplateLibrary;
  friend class Scene;

  // The component as a T, or null. The full cast, which compares type names
  // up the class tree, is the costly part of a lookup; a component of exactly
  // class T is recognised by its type record alone, and for any other class
  // the cast's answer is remembered (CastCache).
  template <class T> static T* As(Component& component) {
    const std::type_info* type = &typeid(component);
    if constexpr (std::is_base_of_v<Component, T>)
      if (type == &typeid(T)) return static_cast<T*>(&component);
    static CastCache known;
    auto* const at = reinterpret_cast<std::byte*>(&component);
    if (const CastCache::Answer* answer = known.Find(type))
      return answer->isA ? std::launder(reinterpret_cast<T*>(at + answer->offset)) : nullptr;
    T* typed = dynamic_cast<T*>(&component);
    known.Remember(type, {typed != nullptr, typed != nullptr ? reinterpret_cast<std::byte*>(typed) - at : 0});
    return typed;
  }

  template <class T> void AppendComponents(std::vector<T*>& found) const {
    for (const auto& c : _components)
      if (auto* typed = As<T>(*c); typed != nullptr && !c->IsDestroyPending()) found.push_back(typed);
  }
  template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    AppendComponents<T>(found);
    for (Transform* child : _transform.Children())
      child->gameObject().CollectInChildren<T>(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void OnParentChanging(Transform* newParent);
  void OnParentChanged();
  void SetSceneRecursive(Scene* scene);
  // Works the flag out again here and below, after this object's own flag or its parent changed.
  void RefreshActiveInHierarchy();

  static constexpr size_t NoSlot = static_cast<size_t>(-1);
  static constexpr size_t FewComponents = 4;

  // What the walks over a hierarchy read (the flags, the components, the
  // transform's links) comes first, on as few cache lines as may be: a spawn
  // or a destruction of a thousand warriors walks some 20,000 objects, most
  // of them no longer in the caches. The names follow the transform.
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;  // this object and every one above it active
  bool _dormant = false;
  bool _destroyPending = false;
  bool _wasActiveInHierarchy = false;  // during a re-parent
  std::uint8_t _triggerHandlers = 0;    // of every component attached, together
  size_t _objectSlot = NoSlot;  // where the runtime owns it, so that leaving costs nothing
  size_t _rootSlot = NoSlot;    // where its scene lists it while it is a root
  Scene* _scene = nullptr;
  ComponentOwners _components;  // destroyed first, while the transform stands (see the destructor)
  Transform _transform;
  std::string _name;
  std::string _templateName;
};

}  // namespace Engine

namespace Engine {
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
}  // namespace Engine

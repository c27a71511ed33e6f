#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

std::uint64_t layerChanges = 0;

}  // namespace

GameObject::GameObject(std::string name) : _transform(*this), _name(std::move(name)) {}

void GameObject::SetLayer(int layer) {
  if (layer == _layer) return;
  _layer = layer;
  ++layerChanges;
}

std::uint64_t GameObject::LayerChangeCount() { return layerChanges; }

// The components go first, while the transform and the names (declared after
// them) still stand: a component's destructor may read its object.
GameObject::~GameObject() { _components.clear(); }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform.Parent();
  const bool active = _activeSelf && (parent == nullptr || parent->gameObject()._activeInHierarchy);
  if (active == _activeInHierarchy) return;  // and so is everything below
  _activeInHierarchy = active;
  for (Transform* child : _transform.Children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  const bool wasActive = ActiveInHierarchy();
  _activeSelf = active;
  RefreshActiveInHierarchy();
  if (_dormant) return;
  const bool isActive = ActiveInHierarchy();
  if (wasActive == isActive) return;
  if (isActive) {
    Runtime::Current().OnHierarchyActivated(*this);
  } else {
    Runtime::Current().OnHierarchyDeactivated(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._gameObject = this;
  _triggerHandlers |= added._triggerHandlers;
  // Most objects hold a few components: one allocation for them, not one per doubling.
  if (_components.empty()) _components.reserve(FewComponents);
  _components.push_back(std::move(component));
  if (!_dormant) Runtime::Current().OnComponentAttached(added);
}

void GameObject::OnParentChanging(Transform* newParent) {
  _wasActiveInHierarchy = ActiveInHierarchy();
  if (_dormant) return;
  // A root leaves its scene's root list; a child that becomes a root joins the active one.
  if (_transform.Parent() == nullptr && _scene != nullptr && newParent != nullptr) _scene->RemoveRoot(*this);
}

void GameObject::OnParentChanged() {
  if (_dormant) return;
  Transform* parent = _transform.Parent();
  if (parent != nullptr) {
    SetSceneRecursive(parent->gameObject()._scene);
  } else {
    Scene* scene = _scene != nullptr ? _scene : &Runtime::Current().ActiveScene();
    SetSceneRecursive(scene);
    scene->AddRoot(*this);
  }
  const bool isActive = ActiveInHierarchy();
  if (_wasActiveInHierarchy != isActive) {
    if (isActive) {
      Runtime::Current().OnHierarchyActivated(*this);
    } else {
      Runtime::Current().OnHierarchyDeactivated(*this);
    }
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (Transform* child : _transform.Children()) child->gameObject().SetSceneRecursive(scene);
}

}  // namespace Engine

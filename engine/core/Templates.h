#pragma once
// Named factories that build an object hierarchy. One dormant instance of each
// template (no lifecycle, in no scene) lets code read a template's fields.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

class GameObject;
class Transform;

class TemplateLibrary {
 public:
  using Builder = std::function<void(GameObject& root)>;

  void Register(const std::string& name, Builder build);
  bool Has(const std::string& name) const { return _builders.count(name) > 0; }
  // The dormant instance, built on first use; nullptr for an unknown name.
  GameObject* Dormant(const std::string& name);
  // A fresh hierarchy at a world position and rotation, its creation steps run.
  GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // At a world position with the template's own rotation (as effects are placed).
  GameObject* InstantiateAt(const std::string& name, Vector3 position);
  // As a child of `parent`, keeping the template's own local placement.
  GameObject* InstantiateAsChild(const std::string& name, Transform& parent);
  void Clear();

 private:
  GameObject* Build(const std::string& name, Transform* parent);
  std::map<std::string, Builder> _builders;
  std::map<std::string, GameObject*> _dormant;  // owned by the runtime
};

// A field that names a template of which the root carries a component T.
template <class T>
struct TemplateRef {
  std::string name;
  bool IsSet() const { return !name.empty(); }
  T* Dormant() const;
  T* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
};

}  // namespace Engine

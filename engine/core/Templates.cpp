/*
 * Builds object hierarchies from named builder functions. Build creates a root and runs the
 * builder between BeginBuild and EndBuild; the Instantiate functions then hand the finished root
 * to ActivateNewHierarchy. Dormant runs the same builder on a separate root, which it caches by
 * name and does not activate.
 */
#include "engine/core/Templates.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

void TemplateLibrary::Register(const std::string& name, Builder build) { _builders[name] = std::move(build); }

GameObject* TemplateLibrary::Dormant(const std::string& name) {
  if (auto found = _dormant.find(name); found != _dormant.end()) return found->second;
  auto builder = _builders.find(name);
  if (builder == _builders.end()) return nullptr;
  Runtime& runtime = Runtime::Current();
  GameObject* root = runtime.CreateDormantRoot(name);
  root->_templateName = name;
  runtime.BeginBuild();
  try {
    builder->second(*root);
  } catch (const std::exception& error) {
    // Catching the exception here lets EndBuild still run and match BeginBuild; the root is kept
    // as far as it was built.
    Debug::LogUnhandled(fmt::format("template '{}'", name), error);
  }
  runtime.EndBuild();
  // Cached even when the builder threw, so later calls return the same root instead of running the
  // builder and logging again.
  _dormant[name] = root;
  return root;
}

GameObject* TemplateLibrary::Build(const std::string& name, Transform* parent) {
  auto builder = _builders.find(name);
  if (builder == _builders.end()) {
    Debug::LogError(fmt::format("The template '{}' does not exist", name));
    return nullptr;
  }
  Runtime& runtime = Runtime::Current();
  runtime.BeginBuild();
  GameObject* root = runtime.CreateObject(name, parent);
  root->_templateName = name;
  try {
    builder->second(*root);
  } catch (const std::exception& error) {
    Debug::LogUnhandled(fmt::format("template '{}'", name), error);
  }
  runtime.EndBuild();
  return root;
}

GameObject* TemplateLibrary::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                         Transform* parent) {
  GameObject* root = Build(name, parent);
  if (root == nullptr) return nullptr;
  // Placed before activation, so whatever ActivateNewHierarchy starts already sees the final
  // position and rotation.
  root->transform().SetPositionAndRotation(position, rotation);
  Runtime::Current().ActivateNewHierarchy(*root);
  return root;
}

GameObject* TemplateLibrary::InstantiateAt(const std::string& name, Vector3 position) {
  GameObject* dormant = Dormant(name);
  // The first call for a template runs its builder twice, once for the dormant instance and once
  // for the new object. An unknown name passes identity on, and Build then logs the error and
  // nullptr is returned.
  return Instantiate(name, position, dormant != nullptr ? dormant->transform().LocalRotation() : Quaternion::Identity());
}

GameObject* TemplateLibrary::InstantiateAsChild(const std::string& name, Transform& parent) {
  GameObject* root = Build(name, &parent);
  if (root == nullptr) return nullptr;
  Runtime::Current().ActivateNewHierarchy(*root);
  return root;
}

// Drops only the pointers, since the runtime owns the objects. The builders stay registered, so a
// later Dormant call builds a new instance.
void TemplateLibrary::Clear() { _dormant.clear(); }

}  // namespace Engine

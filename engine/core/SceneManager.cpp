/*
 * Keeps an ordered list of named scene builders and at most one request to open one of them.
 * Loading builds nothing here: it checks the scene against the list and records the request, which
 * TakePending hands out once and clears. A load by name is turned into an index and goes through
 * the load by index, so both kinds share the one slot.
 */
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

#include <utility>

namespace Engine {

int SceneManager::Register(std::string name, Builder build) {
  _entries.push_back({std::move(name), std::move(build)});
  return static_cast<int>(_entries.size()) - 1;
}

const SceneManager::Entry* SceneManager::EntryAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= SceneCount()) return nullptr;
  return &_entries[static_cast<size_t>(buildIndex)];
}

// When two scenes share a name, the one registered first is found; the later one can be reached by
// index only.
int SceneManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (EntryAt(buildIndex) == nullptr) {
    Debug::LogError(fmt::format("Scene with build index {} couldn't be loaded because it is not in the build list",
                                buildIndex));
    return;
  }
  // Replaces a request that has not been taken yet. The delivery function starts empty and is
  // filled in afterwards by LoadSceneWithArgument.
  _pending = Request{buildIndex, mode, {}, std::make_shared<AsyncOperation>()};
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  const int index = IndexOf(name);
  if (index < 0) {
    Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list", name));
    return nullptr;
  }
  LoadScene(index, mode);
  // IndexOf returned a valid index, so LoadScene has just set _pending and it can be dereferenced.
  return _pending->operation;
}

std::optional<SceneManager::Request> SceneManager::TakePending() { return std::exchange(_pending, std::nullopt); }

}  // namespace Engine

#pragma once
// The build list of scenes and requests to open one. A request takes effect at
// the end of the frame (see Runtime::Frame). A scene may be opened with one
// argument, delivered to every active component of the new scene that handles
// its type before any of that scene's creation, enable or start steps.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;

enum class LoadSceneMode { Single, Additive };

// A component that takes a scene argument of type T implements this.
template <class T>
class SceneArgumentHandler {
 public:
  virtual ~SceneArgumentHandler() = default;
  virtual void OnSceneLoaded(T argument) = 0;
};

class AsyncOperation {
 public:
  bool IsDone() const { return _done; }
  float Progress() const { return _done ? 1.0f : 0.0f; }

 private:
  friend class SceneManager;
  bool _done = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  struct Entry {
    std::string name;
    Builder build;
  };

  // Appends a scene to the build list; its position is the order of registration.
  int Register(std::string name, Builder build);
  int SceneCount() const { return static_cast<int>(_entries.size()); }
  const Entry* EntryAt(int buildIndex) const;
  int IndexOf(const std::string& name) const;

  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  template <class T>
  std::shared_ptr<AsyncOperation> LoadSceneWithArgument(const std::string& name, T argument,
                                                        LoadSceneMode mode = LoadSceneMode::Single) {
    auto operation = LoadSceneAsync(name, mode);
    if (_pending) {
      _pending->deliver = [argument](Component& component) {
        if (auto* handler = dynamic_cast<SceneArgumentHandler<T>*>(&component)) {
          handler->OnSceneLoaded(argument);
          return true;
        }
        return false;
      };
    }
    return operation;
  }

  struct Request {
    int buildIndex;
    LoadSceneMode mode;
    std::function<bool(Component&)> deliver;  // empty when there is no argument
    std::shared_ptr<AsyncOperation> operation;
  };
  std::optional<Request> TakePending();
  bool HasPending() const { return _pending.has_value(); }
  static void MarkDone(AsyncOperation& operation) { operation._done = true; }

 private:
  std::vector<Entry> _entries;
  std::optional<Request> _pending;
};

}  // namespace Engine

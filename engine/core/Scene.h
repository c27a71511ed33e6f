#pragma once
// A loaded scene: its name, build position and root objects in hierarchy order.
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
  const std::string& Name() const { return _name; }
  // Position in the build list; -1 for the scene of objects that survive scene changes.
  int BuildIndex() const { return _buildIndex; }
  const std::vector<GameObject*>& RootObjects() const {
    CloseGaps();
    return _roots;
  }

 private:
  friend class Runtime;
  friend class GameObject;

  void AddRoot(GameObject& object);
  // Leaves a gap, closed when the list is next read: many roots leaving at
  // once (a battle's dead, a closing scene) cost one pass, not one each.
  void RemoveRoot(GameObject& object);
  void CloseGaps() const;

  std::string _name;
  int _buildIndex;
  mutable std::vector<GameObject*> _roots;
  mutable size_t _gaps = 0;
};

}  // namespace Engine

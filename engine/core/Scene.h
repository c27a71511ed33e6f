#pragma once
// A loaded scene: its name, build position and root objects in hierarchy order.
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
  const std::vector<GameObject*>& RootObjects() const { return _roots; }

 private:
  friend class Runtime;
  friend class GameObject;
  std::string _name;
  int _buildIndex;
  std::vector<GameObject*> _roots;
};

}  // namespace Engine

#pragma once
// Keeps the libraries a graphics driver brings in loaded until the process ends. Mesa's EGL
// loader unloads its driver when the last display is terminated, although the driver's globals
// still hold what it allocated; after the unload that memory reads as leaked to the leak checker
// and the next context pays for loading the driver again.
#include <set>
#include <string>

namespace Engine::Platform {

class DriverResidency {
 public:
  // Remembers which shared objects are loaded now.
  DriverResidency();
  // Pins every shared object loaded since construction.
  void KeepNewlyLoaded() const;

 private:
  static std::set<std::string> LoadedObjects();

  std::set<std::string> _loadedBefore;
};

}  // namespace Engine::Platform

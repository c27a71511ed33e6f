#pragma once
// Whether a desktop display is there to open a window on. Decided from the
// environment, because SDL quietly falls back to an invisible driver without one.
namespace Engine::Platform {

class Display {
 public:
  static bool IsAvailable();
};

}  // namespace Engine::Platform

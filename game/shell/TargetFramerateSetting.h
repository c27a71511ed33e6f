#pragma once
// Sets the engine's target frame rate once, after the first scene has loaded.
namespace Engine {
class Runtime;
}

class TargetFramerateSetting {
 public:
  static constexpr int TargetFramerate = 60;
  // Hooks the setting into the engine's start-up; the engine makes the call.
  static void RegisterWith(Engine::Runtime& runtime);

 private:
  static void SetTargetFramerate();
};

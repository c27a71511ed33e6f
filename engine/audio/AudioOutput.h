#pragma once
// Where the mixed sound goes. The audio system calls Update once a frame on
// the main thread; an output takes that frame's sound with AudioSystem::Mix
// (the null output, a device queue) or leaves the pulling to a device's own
// thread, which AudioSystem::Mix allows.
namespace Engine {

class AudioSystem;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Update(AudioSystem& system, float unscaledDeltaTime) = 0;
};

}  // namespace Engine

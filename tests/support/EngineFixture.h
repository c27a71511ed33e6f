#pragma once
// Headless engine for tests: a temporary data folder, fixed frame time, a seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace Testing {

// A folder under the system's temporary directory, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return _path; }
  std::string File(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path;
};

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60.0f;

  void SetUp() override { MakeRuntime(); }
  void TearDown() override { runtime.reset(); }

  // A fresh runtime over the same data folder: what a restart of the game sees.
  void MakeRuntime(Engine::RuntimeConfig config = {});
  void Step(int frames = 1) { runtime->RunFrames(frames, FrameTime); }
  void StepSeconds(double seconds) { runtime->RunSeconds(seconds, FrameTime); }
  Engine::GameObject* Make(const std::string& name = "Object", Engine::Transform* parent = nullptr) {
    return runtime->CreateObject(name, parent);
  }

  TempFolder data;
  std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Testing

#pragma once
// An offscreen GL context at the game's portrait size and a renderer over it;
// tests skip, saying why, where EGL's surfaceless platform is missing.
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class RenderFixture : public EngineFixture {
 protected:
  static constexpr int Width = 540;
  static constexpr int Height = 960;

  void SetUp() override;
  void TearDown() override;

  // Draws the list and reads the frame back.
  Engine::Platform::FramePixels Render(const Engine::Render::DrawList& list);
  static bool DiffersFrom(Engine::Color pixel, Engine::Color background);
  // A unit cube with a normal per face, as the low-poly look wants.
  static Engine::Mesh UnitCube();

  std::unique_ptr<Engine::Platform::OffscreenContext> context;
  std::unique_ptr<Engine::Render::Renderer> renderer;
};

// A camera above and behind the origin, looking at it, and a list of boxes
// to draw through it.
class BoxSceneFixture : public RenderFixture {
 protected:
  void SetUp() override;
  void AddBox(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color, bool castsShadow = true);

  Engine::Mesh cube = UnitCube();
  Engine::Camera* camera = nullptr;
  Engine::Render::DrawList list;
};

}  // namespace Testing

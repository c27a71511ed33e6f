#include "tests/engine/render/RenderFixture.h"

#include <cmath>

#include "engine/core/Screen.h"

namespace Testing {

void RenderFixture::SetUp() {
  EngineFixture::SetUp();
  Engine::Screen::SetSize(Width, Height);
  try {
    context = std::make_unique<Engine::Platform::OffscreenContext>(Width, Height);
  } catch (const Engine::Platform::GraphicsUnavailableError& error) {
    GTEST_SKIP() << "No offscreen GL here (EGL surfaceless platform): " << error.what();
  }
  renderer = std::make_unique<Engine::Render::Renderer>();
}

void RenderFixture::TearDown() {
  renderer.reset();
  context.reset();
  EngineFixture::TearDown();
}

Engine::Platform::FramePixels RenderFixture::Render(const Engine::Render::DrawList& list) {
  context->BindTarget();
  renderer->Draw(list, Width, Height);
  return Engine::Platform::ScreenCapture::Read(Width, Height);
}

bool RenderFixture::DiffersFrom(Engine::Color pixel, Engine::Color background) {
  constexpr float Tolerance = 0.05f;
  return std::abs(pixel.r - background.r) > Tolerance || std::abs(pixel.g - background.g) > Tolerance ||
         std::abs(pixel.b - background.b) > Tolerance;
}

}  // namespace Testing

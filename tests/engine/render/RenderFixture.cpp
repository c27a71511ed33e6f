/*
 * Sets up an offscreen context with a renderer over it, draws a list into it and reads the pixels
 * back for comparison. The box scene adds a camera and a draw list that tests fill before
 * rendering. A missing GL platform marks the test skipped during set-up, so the later set-up steps
 * must check for that.
 */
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
    // The macro returns from this function, so the renderer is not built without a context.
    GTEST_SKIP() << "No offscreen GL here (EGL surfaceless platform): " << error.what();
  }
  renderer = std::make_unique<Engine::Render::Renderer>();
}

void RenderFixture::TearDown() {
  // The renderer goes while its context still exists; after a skip both resets act on null and do
  // nothing.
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

void BoxSceneFixture::SetUp() {
  RenderFixture::SetUp();
  // The skip returned only from the base SetUp, so it has to be checked again here.
  if (IsSkipped()) return;
  Engine::GameObject* eye = Make("Camera");
  eye->transform().SetPosition({0, 9, -9});
  eye->transform().LookAt(Engine::Vector3::Zero());
  camera = eye->AddComponent<Engine::Camera>();
  // The matrices are copied once; moving the camera afterwards does not change the list.
  list.view = camera->ViewMatrix();
  list.projection = camera->ProjectionMatrix();
}

void BoxSceneFixture::AddBox(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color, bool castsShadow) {
  // The entry points at the shared cube and records its version now, so changes to the cube belong
  // before this call.
  list.meshes.push_back({&cube, 0, Engine::Matrix4x4::TRS(center, Engine::Quaternion(), size), color, castsShadow,
                         Engine::Color::Black(), false, cube.Id(), cube.Version()});
}

Engine::Mesh RenderFixture::UnitCube() {
  using Engine::Vector3;
  std::vector<Vector3> positions, normals;
  std::vector<std::uint32_t> indices;
  const Vector3 faces[] = {Vector3::Right(), Vector3::Left(), Vector3::Up(),
                           Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  for (Vector3 n : faces) {
    // u must not be parallel to n, or the cross product would be zero.
    const Vector3 u = std::abs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
    const Vector3 v = Vector3::Cross(n, u);
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (Vector3 corner : {n - u - v, n + u - v, n + u + v, n - u + v}) {
      positions.push_back(corner * 0.5f);
      normals.push_back(n);
    }
    // Each face has four corners of its own; the second face has base 4 and gives 4, 5, 6 and 4,
    // 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  Engine::Mesh cube("Cube");
  cube.SetVertices(positions);
  cube.SetNormals(normals);
  cube.SetTriangles(indices);
  return cube;
}

}  // namespace Testing

/*
 * Checks that redrawing only the changed parts of a kept framebuffer leaves the same pixels as
 * drawing the whole frame. SetUp fills one draw list with boxes, other figures, a particle and
 * canvases, and the test then alters that list step by step. After each step PartialRedraw draws
 * into one target and the plain renderer into the other, and both are read back and compared. Each
 * step also states whether one part, two parts or the whole screen should be redrawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/graphics/MeshFactory.h"
#include "engine/platform/FrameTarget.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/PartialRedraw.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Platform::FrameTarget;
using namespace Engine::Render;

// A kept, multisampled framebuffer drawn into only where frames change, beside
// one drawn whole each frame from the same list.
class PartialRedrawTest : public Testing::BoxSceneFixture {
 protected:
  void SetUp() override {
    BoxSceneFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked before
    // anything is built on it.
    if (IsSkipped()) return;
    AddBox({0, -0.05f, 0}, {20, 0.1f, 20}, Color(0.5f, 0.7f, 0.4f), false);
    // The order of adding matters because the test picks meshes by index: 0 is the ground, 1 to 5
    // the boxes from x -3.2 to 3.2, 6 the ball, 7 and 8 the pillars.
    for (int x = -2; x <= 2; ++x) AddBox({x * 1.6f, 0.6f, 0}, Vector3::One() * 0.8f, Color(0.8f, 0.3f, 0.2f));
    // Shapes of their own behind the boxes: a ball, and two pillars.
    AddFigure(*ball, FarBehind(0), Color(0.3f, 0.5f, 0.9f));
    AddFigure(*pillar, FarBehind(2), Color(0.9f, 0.9f, 0.3f));
    AddFigure(*pillar, FarBehind(-2), Color(0.9f, 0.9f, 0.3f));
    list.particles.push_back({{-3, 2, 2}, 0.6f, Color(1, 0.9f, 0.1f)});
    UiLayer marking;
    // Lies at y 0.02, just above the ground's top at 0, so the two surfaces do not share a plane.
    AddQuad(marking, {1, 0.02f, -2}, {2, 0, 1}, Color(1, 1, 1, 0.5f));
    list.worldCanvases.push_back(marking);
    UiLayer screen;
    screen.transform = Matrix4x4::Orthographic(0, Width, 0, Height, -1, 1);
    // Corners are in pixels under this projection. Each quad adds six vertices, so this one holds
    // 0 to 5 and the next 6 to 11, which the test relies on.
    AddQuad(screen, {40, 40, 0}, {120, 60, 0}, Color(0.95f, 0.7f, 0.15f));
    AddQuad(screen, {300, 800, 0}, {200, 80, 0}, Color(0.2f, 0.3f, 0.9f, 0.8f));
    list.screenCanvases.push_back(screen);
    // Both targets use the same sample count, without which their edges could not match exactly.
    const int samples = Engine::Platform::WindowOptions().samples;
    kept = std::make_unique<FrameTarget>(Width, Height, samples);
    whole = std::make_unique<FrameTarget>(Width, Height, samples);
  }

  // Releases the targets before the base class tears down, the reverse of SetUp. After a skip they
  // are null and the resets do nothing.
  void TearDown() override {
    kept.reset();
    whole.reset();
    BoxSceneFixture::TearDown();
  }

  // Two triangles spanning `size.x` along x and `size.y` up, or `size.z` along z when flat.
  static void AddQuad(UiLayer& layer, Vector3 corner, Vector3 size, Color color) {
    const Vector3 across(size.x, 0, 0);
    // One of y and z is zero for each quad: {120, 60, 0} stands upright, {2, 0, 1} lies flat.
    const Vector3 up(0, size.y, size.z);
    for (Vector3 p : {corner, corner + across, corner + across + up, corner, corner + across + up, corner + up})
      layer.vertices.push_back({p, {-1, -1}, color});
  }

  void AddFigure(const Engine::Mesh& mesh, Vector3 at, Color color) {
    list.meshes.push_back({&mesh, 0, Placed(at), color, true, Color::Black(), false, mesh.Id(), mesh.Version()});
  }
  static Matrix4x4 Placed(Vector3 at) { return Matrix4x4::TRS(at, Quaternion(), Vector3::One()); }
  static Vector3 FarBehind(float x) { return {x, 0.5f, 6}; }
  // Nearer the camera than any box.
  static Vector3 InFront(float x) { return {x, 0.5f, -4}; }

  static Engine::Platform::FramePixels Read(FrameTarget& target) {
    target.BindForReading();
    return Engine::Platform::ScreenCapture::Read(Width, Height);
  }

  // The list holds plain pointers to these meshes, so the fixture must keep them alive while it is
  // drawn.
  std::shared_ptr<Engine::Mesh> ball = Engine::MeshFactory::Sphere(0.5f, 12, 8);
  std::shared_ptr<Engine::Mesh> pillar = Engine::MeshFactory::Capsule(0.3f, 1.0f, 8);
  std::unique_ptr<FrameTarget> kept;
  std::unique_ptr<FrameTarget> whole;
};

TEST_F(PartialRedrawTest, EachFrameDrawnWhereItChangedShowsWhatAWholeDrawShows) {
  enum class Drawn { OnePart, TwoParts, Whole };
  constexpr Drawn One = Drawn::OnePart, Whole = Drawn::Whole;
  // The steps build on one another and are not undone. Erasing mesh 3 shifts every later index, so
  // the steps that pick meshes by index come before it.
  const struct {
    const char* what;
    std::function<void()> change;
    Drawn drawn;
  } frames[] = {
      {"a figure moves", [&] { list.meshes[2].model = Matrix4x4::TRS({-1.2f, 1.4f, 1}, Quaternion(), Vector3::One()); },
       One},
      {"a shadow moves with the figure above it",
       [&] { list.meshes[4].model = Matrix4x4::TRS({1.6f, 3.5f, 0}, Quaternion(), Vector3::One() * 0.8f); }, One},
      {"a figure stops casting its shadow", [&] { list.meshes[5].castsShadow = false; }, One},
      {"a canvas element changes colour", [&] { list.screenCanvases[0].vertices[7].color = Color(0.1f, 0.9f, 0.3f); },
       One},
      {"a canvas element moves",
       [&] {
         for (size_t i = 0; i < 6; ++i) list.screenCanvases[0].vertices[i].position.y += 25;
       },
       One},
      {"a marking on the ground moves", [&] { list.worldCanvases[0].transform = Matrix4x4::TRS({0.5f, 0, 0.5f}, {}, Vector3::One()); },
       One},
      {"a particle drifts", [&] { list.particles[0].position.y += 0.4f; }, One},
      {"a figure moves while a canvas element far from it changes colour",
       [&] {
         // The box stands at the left of the scene and vertex 8 belongs to the second screen quad,
         // so the changes stay two separate parts.
         list.meshes[1].model = Matrix4x4::TRS({-3.2f, 0.7f, 0}, Quaternion(), Vector3::One() * 0.8f);
         list.screenCanvases[0].vertices[8].color = Color(0.9f, 0.2f, 0.6f);
       },
       Drawn::TwoParts},
      {"the only ball comes in front of the boxes", [&] { list.meshes[6].model = Placed(InFront(-1)); }, One},
      {"one of two pillars comes in front of the boxes", [&] { list.meshes[8].model = Placed(InFront(1)); }, One},
      {"an object is removed", [&] { list.meshes.erase(list.meshes.begin() + 3); }, One},
      {"an object is added", [&] { AddBox({-4, 0.5f, -2}, Vector3::One(), Color(0.2f, 0.4f, 0.9f)); }, One},
      {"the camera moves",
       [&] {
         // The list holds its own view matrix, so moving the camera has no effect on it until the
         // matrix is copied over.
         camera->transform().SetPosition({1, 9, -9});
         list.view = camera->ViewMatrix();
       },
       Whole},
      {"the light turns", [&] { list.lighting.towardsLight = Vector3(0.3f, 0.8f, -0.4f).Normalized(); }, Whole},
  };
  PartialRedraw redraw(*renderer);
  kept->Bind();
  const ScreenParts wholeScreen = ScreenParts::One(ScreenRect::Whole(Width, Height));
  // With no earlier frame to compare with, the first draw must cover everything. It also gives the
  // later steps their starting picture.
  ASSERT_EQ(redraw.Draw(list, Width, Height), wholeScreen);
  kept->MarkDrawn(ScreenRect::Whole(Width, Height));
  for (const auto& [what, change, drawn] : frames) {
    change();
    // Bound anew at each step, since drawing and reading the other target came in between.
    kept->Bind();
    const ScreenParts parts = redraw.Draw(list, Width, Height);
    for (const ScreenRect& part : parts.Rects()) kept->MarkDrawn(part);
    whole->Bind();
    renderer->Draw(list, Width, Height);
    whole->MarkDrawn(ScreenRect::Whole(Width, Height));
    // The whole screen is also a single part, so it is tested first. No parts at all would pass as
    // OnePart here, which the check for emptiness below catches.
    const Drawn seen = parts == wholeScreen ? Drawn::Whole : parts.count == 2 ? Drawn::TwoParts : Drawn::OnePart;
    EXPECT_FALSE(parts.Empty()) << what;
    EXPECT_EQ(seen, drawn) << what;
    // Compares every byte with no tolerance. A failure names the step instead of printing both
    // pixel buffers.
    EXPECT_TRUE(Read(*kept).rgba == Read(*whole).rgba) << what;
  }
}

}  // namespace

/*
 * Draws hand-made lists with the renderer alone and judges the result by single pixels or by the
 * ink of a label. The box tests project a world point through the camera that supplied the list's
 * matrices, then look at the frame there. The label tests need no camera: they lay text out
 * straight into a screen canvas layer and scan the whole frame. One test asks GL itself whether
 * presenting waited for the drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/TextLayout.h"
#include "engine/render/gpu/Gl.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Vector3;
using namespace Engine::Render;

class RendererTest : public Testing::BoxSceneFixture {
 protected:
  // Works only while the camera stands where it stood when the list took its matrices; the
  // fractions of the screen point are cut off.
  Engine::Color PixelAt(const Engine::Platform::FramePixels& frame, Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
};

TEST_F(RendererTest, BoxesAppearWhereTheCameraSeesThemAndThePngIsNotBlank) {
  AddBox({-2, 0.5f, 0}, Vector3::One(), Color(0.9f, 0.1f, 0.1f));
  AddBox({2, 0.5f, 1}, Vector3::One(), Color(0.1f, 0.2f, 0.9f));
  const auto frame = Render(list);

  const Color red = PixelAt(frame, {-2, 0.5f, 0});
  const Color blue = PixelAt(frame, {2, 0.5f, 1});
  EXPECT_GT(red.r, red.g + 0.3f);
  EXPECT_GT(blue.b, blue.r + 0.3f);
  // A corner pixel must keep the clear colour, which rules out a frame flooded by a box.
  EXPECT_FALSE(DiffersFrom(frame.At(5, 5), list.clearColor));

  const std::string path = data.File("boxes.png");
  frame.SavePng(path);
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(RendererTest, ManyInstancesOfOneMeshAllDraw) {
  // Instanced runs must give every instance its own transform and colour.
  for (int x = -3; x <= 3; ++x) AddBox({x * 1.5f, 0.5f, 0}, Vector3::One() * 0.8f, Color(0.2f, 0.8f, 0.2f));
  const auto frame = Render(list);
  for (int x = -3; x <= 3; ++x) {
    const Color pixel = PixelAt(frame, {x * 1.5f, 0.5f, 0});
    EXPECT_GT(pixel.g, pixel.r + 0.2f) << "box " << x;
  }
}

TEST_F(RendererTest, OffscreenPresentReturnsOnlyOnceTheFrameIsDrawn) {
  // Enough drawing that the driver is still at it when the last call returns.
  for (int x = -20; x <= 20; ++x)
    for (int z = -20; z <= 20; ++z) AddBox({x * 0.5f, 0.5f, z * 0.5f}, Vector3::One() * 3.0f, Color(0.2f, 0.8f, 0.2f));
  context->BindTarget();
  for (int pass = 0; pass < 4; ++pass) renderer->Draw(list, Width, Height);
  // The fence goes in after the draws, so it is signalled only once they have all finished.
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  context->Present();
  GLint status = 0;
  // This query does not wait; a signalled state here means that Present did the waiting.
  glGetSynciv(drawn, GL_SYNC_STATUS, 1, nullptr, &status);
  glDeleteSync(drawn);
  EXPECT_EQ(status, GL_SIGNALED);
}

TEST_F(RendererTest, RaisedBoxCastsItsShadowOnTheGroundAlongTheLight) {
  // The top of the ground lies at -0.05 + 0.1 / 2 = 0, the height the shadow point is worked out
  // for.
  AddBox({0, -0.05f, 0}, {20, 0.1f, 20}, Color(0.8f, 0.8f, 0.8f), false);
  AddBox({0, 1.5f, 0}, Vector3::One() * 0.6f, Color(0.9f, 0.6f, 0.1f));
  const Vector3 towardsLight = list.lighting.towardsLight;
  // Going against the light by 1.5 / y lowers the point by exactly 1.5, from the centre of the box
  // to the ground at height 0.
  const Vector3 shadowCenter = Vector3(0, 1.5f, 0) - towardsLight * (1.5f / towardsLight.y);
  const auto frame = Render(list);

  const Color shaded = PixelAt(frame, shadowCenter);
  // The mirror point through the origin is on the same ground but on the far side from the shadow.
  const Color lit = PixelAt(frame, shadowCenter * -1.0f);
  EXPECT_LT(shaded.r, lit.r - 0.1f);
}

TEST_F(RendererTest, TheFacesTowardsTheCameraAreTheOnesDrawnInTheirVertexColours) {
  // Top face green, the rest red: seen from above, a box culled the wrong way
  // round would show the inside of its red bottom.
  std::vector<Color> colors;
  // One colour per normal gives one per vertex. This comes before AddBox, which records the cube's
  // version.
  for (Vector3 n : cube.Normals()) colors.push_back(n.y > 0.5f ? Color(0.1f, 0.9f, 0.1f) : Color(0.9f, 0.1f, 0.1f));
  cube.SetColors(colors);
  AddBox({0, 0.5f, 0}, Vector3::One() * 2, Color::White());
  const auto frame = Render(list);
  // The box is 2 high around 0.5, so its top face lies at 1.5.
  const Color top = PixelAt(frame, {0, 1.5f, 0.3f});
  EXPECT_GT(top.g, top.r + 0.3f);
}

TEST_F(RendererTest, ParticlesShowAsBillboards) {
  list.particles.push_back({{0, 1, 0}, 1.0f, Color(1, 0.9f, 0.1f)});
  const auto frame = Render(list);
  const Color pixel = PixelAt(frame, {0, 1, 0});
  EXPECT_GT(pixel.r, 0.8f);
  EXPECT_LT(pixel.b, 0.4f);
}

// Pixels that differ from the background inside the label's rectangle, and a
// digest of where they are.
struct LabelInk {
  int count = 0;
  std::set<int> columns;
};

class TextRenderTest : public Testing::RenderFixture {
 protected:
  LabelInk RenderLabel(const char* text) {
    DrawList list;
    list.clearColor = Color(0.1f, 0.1f, 0.15f);
    UiLayer layer;
    // One unit is one pixel here, so the label's rectangle can be compared with pixel positions
    // directly.
    layer.transform = Matrix4x4::Orthographic(0, Width, 0, Height, -1, 1);
    TextLayout(renderer->Font()).Append(text, rect, TextStyle{64, Color::White()}, layer.vertices);
    list.screenCanvases.push_back(layer);
    const auto frame = Render(list);
    LabelInk ink;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        if (!DiffersFrom(frame.At(x, y), list.clearColor)) continue;
        // The right and upper edges are exclusive: the rectangle covers columns 70 to 469 and rows
        // 400 to 519.
        const bool inside = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
        EXPECT_TRUE(inside) << "ink outside the label at " << x << "," << y;
        ++ink.count;
        ink.columns.insert(x);
      }
    return ink;
  }

  TextRect rect{70, 400, 400, 120};
};

TEST_F(TextRenderTest, CyrillicLabelDrawsItsOwnGlyphsInsideItsRect) {
  const LabelInk cyrillic = RenderLabel("Привет");
  // Six question marks for six letters, so a label made of fallback glyphs would match this one
  // column for column.
  const LabelInk fallback = RenderLabel("??????");
  EXPECT_GT(cyrillic.count, 500);
  // Missing glyphs would draw as '?': the same ink as the fallback label.
  EXPECT_NE(cyrillic.columns, fallback.columns);
  EXPECT_GT(cyrillic.count, fallback.count);
}

}  // namespace

/*
 * Checks the shapes and partial fills of the tessellator by their area and, for the radial fill,
 * by where its points lie. Each case builds a shape in a 100 by 100 box, cuts it to a share and
 * sums the resulting triangles. Area alone cannot tell which part was kept, so a separate test
 * pins the start and the direction.
 */
#include "engine/render/ShapeTessellator.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/support/CaseName.h"

namespace {

using Engine::Vector2;
using Engine::Render::ConvexPolygon;
using Engine::Render::ShapeTessellator;
using Engine::UI::FillMethod;
using Engine::UI::ImageShape;

// The sum is signed: clockwise triangles subtract and overlapping pieces count twice, so both
// faults show as a wrong total. The corners (0,0), (100,0), (0,100) give 100 * 100 / 2 = 5000.
float Area(const std::vector<ConvexPolygon>& polygons) {
  float area = 0;
  const std::vector<Vector2> triangles = ShapeTessellator::Triangles(polygons);
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vector2 a = triangles[i + 1] - triangles[i];
    const Vector2 b = triangles[i + 2] - triangles[i];
    area += (a.x * b.y - a.y * b.x) / 2;  // positive for counter-clockwise
  }
  return area;
}

struct FillCase {
  const char* name;
  ImageShape shape;
  FillMethod method;
  float amount;
  float expectedArea;
};

class ShapeFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ShapeFillTest, FilledShareHasTheExpectedArea) {
  const FillCase& c = GetParam();
  const Vector2 size{100, 100};
  const auto filled = ShapeTessellator::Fill(ShapeTessellator::Shape(c.shape, size, 10), c.method, c.amount, size);
  // One percent of the area, plus a small constant so that the empty case, expecting 0, still has
  // some slack.
  EXPECT_NEAR(Area(filled), c.expectedArea, c.expectedArea * 0.01f + 1e-3f);
}

constexpr float Pi = std::numbers::pi_v<float>;
// The plus is 3000 + 2100 = 5100. The rounded rectangle loses (4 - Pi) * 10 * 10, about 86, at its
// corners. The circle's 0.99 allows for straight edges cutting inside the true curve.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeFillTest,
    ::testing::Values(
        FillCase{"RectangleHorizontalQuarter", ImageShape::Rectangle, FillMethod::Horizontal, 0.25f, 2500},
        FillCase{"RectangleVertical60Percent", ImageShape::Rectangle, FillMethod::Vertical, 0.6f, 6000},
        FillCase{"RectangleRadialEighth", ImageShape::Rectangle, FillMethod::Radial360, 0.125f, 1250},
        FillCase{"RectangleRadialThreeQuarters", ImageShape::Rectangle, FillMethod::Radial360, 0.75f, 7500},
        FillCase{"RectangleRadialFull", ImageShape::Rectangle, FillMethod::Radial360, 1.0f, 10000},
        FillCase{"RectangleHorizontalEmpty", ImageShape::Rectangle, FillMethod::Horizontal, 0.0f, 0},
        FillCase{"CircleRadialHalf", ImageShape::Circle, FillMethod::Radial360, 0.5f, Pi * 2500 / 2 * 0.99f},
        // Pieces of a plus do not overlap: a bar plus two arms.
        FillCase{"PlusFull", ImageShape::Plus, FillMethod::Horizontal, 1.0f, 30 * 100 + 2 * 35 * 30},
        FillCase{"RoundedRectangleFull", ImageShape::RoundedRectangle, FillMethod::Horizontal, 1.0f,
                 10000 - (4 - Pi) * 100}),
    Testing::ByName());

TEST(ShapeTessellatorTest, RadialFillStartsAtTheTopAndTurnsClockwise) {
  const Vector2 size{100, 100};
  const auto quarter =
      ShapeTessellator::Fill(ShapeTessellator::Shape(ImageShape::Rectangle, size, 0), FillMethod::Radial360, 0.25f, size);
  // The middle is (50, 50), so a clockwise quarter from the top is the upper right one; turning
  // the other way would give x below 50.
  for (Vector2 p : ShapeTessellator::Triangles(quarter)) {
    EXPECT_GE(p.x, 50 - 1e-3f);
    EXPECT_GE(p.y, 50 - 1e-3f);
  }
}

}  // namespace

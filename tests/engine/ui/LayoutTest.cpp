/*
 * Checks where interface elements end up on the screen, from the scaler's factor alone to whole
 * canvases with anchors, pivots and scales. Screen rectangles are in pixels with the origin at the
 * bottom left, and the default screen is 1080x1920. Several tests change the screen size or a
 * transform after the layout is made, and expect the rectangles and anchored positions read
 * afterwards to agree with the new state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace {
using Engine::Rect;
using Engine::Vector2;
using namespace Engine::UI;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f);
  EXPECT_NEAR(actual.y, expected.y, 1e-2f);
  EXPECT_NEAR(actual.width, expected.width, 1e-2f);
  EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

// A screen size, the match value (0 follows the width, 1 the height) and the scale factor expected
// for them.
struct ScalerCase {
  const char* name;
  int width, height;
  float match;
  float expected;
};

class ScalerTest : public ::testing::TestWithParam<ScalerCase> {};

// The logarithms of both ratios are blended by the match value and the result is raised back.
// Twice the width and half the height give 1 and -1 in base 2; halfway is 0, so the factor is 1,
// where a plain average of 2 and 0.5 would give 1.25.
TEST_P(ScalerTest, BlendsTheWidthAndHeightRatiosInLogSpace) {
  // The scaler needs no object or canvas here, because the screen size is passed in as arguments.
  CanvasScaler scaler;
  scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(GetParam().match);
  EXPECT_NEAR(scaler.ScaleFactorFor(GetParam().width, GetParam().height), GetParam().expected, 1e-5f);
}

// When both ratios are equal, as on the half size screen, the match value changes nothing.
// Doubling the width alone at 0.5 gives the square root of 2.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerTest,
                         ::testing::Values(ScalerCase{"ReferenceScreen", 1080, 1920, 0.5f, 1},
                                           ScalerCase{"HalfSizeScreen", 540, 960, 0.3f, 0.5f},
                                           ScalerCase{"DoubleWidthMatchingWidth", 2160, 1920, 0, 2},
                                           ScalerCase{"DoubleWidthMatchingHeight", 2160, 1920, 1, 1},
                                           ScalerCase{"DoubleWidthHalfway", 2160, 1920, 0.5f, std::sqrt(2.0f)},
                                           ScalerCase{"DoubleWidthHalfHeight", 2160, 960, 0.5f, 1}),
                         Testing::ByName());

class ExpandingScalerTest : public ::testing::TestWithParam<ScalerCase> {};

// The match value plays no part: the smaller ratio keeps the whole reference layout on the screen.
TEST_P(ExpandingScalerTest, TakesTheSmallerOfTheWidthAndHeightRatios) {
  CanvasScaler scaler;
  scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.SetMatchMode(ScreenMatchMode::Expand);
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(GetParam().match);
  EXPECT_NEAR(scaler.ScaleFactorFor(GetParam().width, GetParam().height), GetParam().expected, 1e-5f);
}

// The narrow phone has ratios 360/1080 = 0.333 and 1000/1920 = 0.521, so the width decides; in
// landscape 720/1920 = 0.375 is below 1280/1080 and the height decides. The last case would give 2
// if its match value of 0 counted.
INSTANTIATE_TEST_SUITE_P(Screens, ExpandingScalerTest,
                         ::testing::Values(ScalerCase{"ReferenceScreen", 1080, 1920, 0.5f, 1},
                                           ScalerCase{"NarrowPhone", 360, 1000, 0.5f, 1.0f / 3},
                                           ScalerCase{"Landscape", 1280, 720, 0.5f, 0.375f},
                                           ScalerCase{"WideMatchingWidth", 2160, 1920, 0, 1}),
                         Testing::ByName());

class LayoutTest : public Testing::UiFixture {
 protected:
  // A 100x50 element hanging from the top-right corner, 10 in from the right and 20 down.
  RectTransform& MakeTopRightBadge(Canvas& canvas) {
    RectTransform& rect = MakeImage("Badge", canvas, {0, 0}, {100, 50})->rectTransform();
    // With anchor and pivot both in the top-right corner, the anchored position is the gap between
    // the two corners. On a 1080x1920 screen the badge's corner is at (1070, 1900), so its
    // rectangle starts at (970, 1850).
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetAnchoredPosition({-10, -20});
    return rect;
  }
};

TEST_F(LayoutTest, AnOverlayCanvasCoversTheScreenInPixels) {
  Canvas* canvas = MakeCanvas();
  ExpectRect(*RectTransform::Of(canvas->gameObject()).ScreenRect(), {0, 0, 1080, 1920});
  ExpectRect(*MakeTopRightBadge(*canvas).ScreenRect(), {970, 1850, 100, 50});
}

TEST_F(LayoutTest, StretchedAnchorsFollowTheParentsSize) {
  Canvas* canvas = MakeCanvas();
  // Between stretched anchors the size is added to the parent's: 1080 - 40 = 1040 wide, leaving 20
  // on either side. The height is not stretched and stays 200.
  RectTransform& bar = MakeImage("Bar", *canvas, {0, 0}, {-40, 200})->rectTransform();
  bar.SetAnchors({0, 0}, {1, 0});
  // The pivot at the bottom edge makes the anchored y of 30 the distance from the screen's lower
  // edge.
  bar.SetPivot({0.5f, 0});
  bar.SetAnchoredPosition({0, 30});
  ExpectRect(*bar.ScreenRect(), {20, 30, 1040, 200});
  EXPECT_EQ(bar.AnchoredPosition(), (Vector2{0, 30}));
}

// Setting a placement at once lays the element out where the setters one by one would.
TEST_F(LayoutTest, APlacementSetAtOnceEqualsItsSettersInTurn) {
  struct Placement {
    Vector2 anchorMin, anchorMax, pivot, size, position;
  };
  Canvas* canvas = MakeCanvas();
  RectTransform& panel = MakeImage("Panel", *canvas, {30, -40}, {600, 400})->rectTransform();
  // Covers a full stretch, a fixed corner, a stretch along one side, and uneven anchors with a
  // pivot off the centre. The parent panel is itself off centre, so a mix-up of parent and screen
  // coordinates would show.
  for (const Placement& p : {Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                             Placement{{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}},
                             Placement{{0, 0}, {1, 0}, {0.5f, 0}, {-40, 200}, {0, 30}},
                             Placement{{0.2f, 0.3f}, {0.7f, 0.9f}, {0.1f, 0.8f}, {12, -6}, {5.5f, -7.25f}}}) {
    RectTransform& inTurn = MakeImage("InTurn", panel, {0, 0})->rectTransform();
    inTurn.SetAnchors(p.anchorMin, p.anchorMax);
    inTurn.SetPivot(p.pivot);
    inTurn.SetSizeDelta(p.size);
    inTurn.SetAnchoredPosition(p.position);
    RectTransform& atOnce = MakeImage("AtOnce", panel, {0, 0})->rectTransform();
    atOnce.SetPlacement(p.anchorMin, p.anchorMax, p.pivot, p.size, p.position);
    // Compared exactly, without a tolerance: both ways must arrive at identical numbers.
    EXPECT_EQ(atOnce.transform().LocalPosition(), inTurn.transform().LocalPosition());
    EXPECT_EQ(atOnce.AnchoredPosition(), inTurn.AnchoredPosition());
    EXPECT_EQ(atOnce.GetWorldCorners(), inTurn.GetWorldCorners());
  }
}

TEST_F(LayoutTest, TheScalerKeepsTheLayoutAtTwoScreenSizes) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  RectTransform& badge = MakeTopRightBadge(*canvas);
  ExpectRect(*badge.ScreenRect(), {970, 1850, 100, 50});

  // Both ratios drop to 0.5, so every number of the badge's rectangle halves: 970 to 485, 1850 to
  // 925, 100x50 to 50x25. No frame is stepped before reading it.
  Engine::Screen::SetSize(540, 960);
  ExpectRect(*badge.ScreenRect(), {485, 925, 50, 25});
  // The canvas's own rectangle is in layout units around its central pivot, so it keeps the
  // reference size while the screen shrinks.
  ExpectRect(RectTransform::Of(canvas->gameObject()).GetRect(), {-540, -960, 1080, 1920});
}

TEST_F(LayoutTest, AResizedScreenKeepsTheAnchoredPositionOfEveryLevel) {
  Canvas* canvas = MakeCanvas();
  RectTransform& panel = MakeImage("Panel", *canvas, {0, 0}, {0, 0})->rectTransform();
  // The panel stretches over the whole canvas with no size added, so the new screen size has to
  // pass through it to reach the badge.
  panel.SetAnchors({0, 0}, {1, 1});
  RectTransform& badge = MakeImage("Badge", panel, {0, 0}, {100, 50})->rectTransform();
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  badge.SetAnchoredPosition({-10, -20});

  Engine::Screen::SetSize(720, 1280);
  Step();
  EXPECT_EQ(badge.AnchoredPosition(), (Vector2{-10, -20}));
  // There is no scaler, so sizes stay in pixels: the right edge is at 720 - 10 = 710 and the top
  // at 1280 - 20 = 1260, which puts the lower left corner at (610, 1210).
  ExpectRect(*badge.ScreenRect(), {610, 1210, 100, 50});
  // The element's transform is where it really is: a tick reads it already placed.
  EXPECT_NEAR(badge.transform().Position().y, 1260, 1e-3f);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform& badge = MakeTopRightBadge(*canvas);
  // Writes the transform directly, past the layout setters; the anchored position must follow it,
  // from -20 to -120, instead of pulling the element back.
  badge.transform().SetLocalPosition(badge.transform().LocalPosition() + Engine::Vector3{0, -100, 0});
  EXPECT_EQ(badge.AnchoredPosition(), (Vector2{-10, -120}));
  ExpectRect(*badge.ScreenRect(), {970, 1750, 100, 50});
}

TEST_F(LayoutTest, ScaleAndPivotShapeTheWorldCorners) {
  Canvas* canvas = MakeCanvas();
  RectTransform& button = MakeImage("Button", *canvas, {100, 0}, {200, 100})->rectTransform();
  button.transform().SetLocalScale({1.5f, 1.5f, 1});
  // Corner 0 is the lower left and corner 2 the upper right. Scaling by 1.5 makes the button
  // 300x150 around its centre at (640, 960), hence the offsets of 150 and 75.
  const auto corners = button.GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 540 + 100 - 150, 1e-3f);
  EXPECT_NEAR(corners[0].y, 960 - 75, 1e-3f);
  EXPECT_NEAR(corners[2].x, 540 + 100 + 150, 1e-3f);
  EXPECT_NEAR(corners[2].y, 960 + 75, 1e-3f);
}

TEST_F(LayoutTest, ACameraCanvasFillsTheCamerasView) {
  auto* camera = Make("Camera")->AddComponent<Engine::Camera>();
  Canvas* canvas = MakeCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);
  // The canvas is fitted to the camera's view at the plane distance, so the badge covers the same
  // pixels as on an overlay canvas.
  ExpectRect(*MakeTopRightBadge(*canvas).ScreenRect(), {970, 1850, 100, 50});
  // The camera stands at the origin looking along z, so the plane distance of 10 is also the
  // canvas's z.
  EXPECT_NEAR(canvas->transform().Position().z, 10, 1e-4f);
}

}  // namespace

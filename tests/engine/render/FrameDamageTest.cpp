/*
 * Checks which screen area counts as changed between two frames when geometries trade places in
 * the opaque drawing order. Frame turns a list of figures into the description ChangedArea
 * compares, and Covering works out the rectangle expected from the figures that should be drawn
 * again. Nothing is rendered, and Covering projects with the identity matrix, so figure positions
 * are already screen positions from -1 to 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FrameDamage.h"

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using namespace Engine::Render;

// Pixels per side. The span from -1 to 1 is 100 pixels, so a radius of 0.05 is about 2.5 pixels.
constexpr int Size = 100;

// A figure of a geometry: a ball seen straight on, its centre's x and y on the screen from -1 to 1.
struct Figure {
  std::uint64_t geometry;
  Vector3 at;
  float radius;
};

// Each figure adds one entry to the meshes, reaches and geometries, so an index means the same
// figure in all of them. The opaque order lists geometries instead, one turn for all figures that
// share one.
DrawnFrame Frame(const std::vector<Figure>& figures, std::vector<std::uint64_t> opaqueOrder) {
  DrawnFrame frame;
  frame.width = frame.height = Size;
  for (const Figure& figure : figures) {
    MeshInstance instance;
    instance.model = Matrix4x4::TRS(figure.at, Quaternion(), Vector3::One());
    instance.castsShadow = false;
    instance.meshId = figure.geometry;
    frame.list.meshes.push_back(instance);
    frame.meshReach.push_back({figure.at, figure.radius});
    frame.shadowReach.push_back({});
    frame.meshGeometry.push_back(figure.geometry);
  }
  frame.opaqueOrder = std::move(opaqueOrder);
  return frame;
}

// Gives a single rectangle around all the figures, so it also takes in the space between them.
ScreenRect Covering(const std::vector<Figure>& figures) {
  ScreenArea area(Size, Size);
  for (const Figure& figure : figures) area.AddSphere(Matrix4x4::Identity(), {figure.at, figure.radius});
  return area.Rect();
}

constexpr std::uint64_t Ground = 1, Crate = 2, Barrel = 3, Runner = 4;
// Reaches under every small figure: the crate's centre lies about 0.85 from the middle, and its
// far edge at about 0.9.
const Figure TheGround{Ground, {0, 0, 0}, 0.9f};
const Figure ACrate{Crate, {-0.6f, -0.6f, 0}, 0.05f};
const Figure ABarrel{Barrel, {0.6f, -0.6f, 0}, 0.05f};
const Figure RunnerBefore{Runner, {0.5f, 0.5f, 0}, 0.05f};
const Figure RunnerAfter{Runner, {0.6f, 0.5f, 0}, 0.05f};
// The runner's two places again, under the crate's geometry, so that one geometry has a figure
// that stays and one that moves.
const Figure CrateRunnerBefore{Crate, {0.5f, 0.5f, 0}, 0.05f};
const Figure CrateRunnerAfter{Crate, {0.6f, 0.5f, 0}, 0.05f};
const Figure BarrelRunnerBefore{Barrel, {0.5f, 0.5f, 0}, 0.05f};
const Figure BarrelRunnerAfter{Barrel, {0.6f, 0.5f, 0}, 0.05f};

struct TurnCase {
  const char* name;
  std::vector<Figure> before, after;
  std::vector<std::uint64_t> orderBefore, orderAfter;
  std::vector<Figure> drawnAgain;
};

class FrameDamageTest : public ::testing::TestWithParam<TurnCase> {};

// A pixel can change with the order only where figures of two geometries
// that swapped turns both draw.
TEST_P(FrameDamageTest, ShapesDrawnAtAnotherTurnAreDrawnAgainWhereTheyCanMeet) {
  const TurnCase& turn = GetParam();
  const ScreenParts parts =
      ChangedArea(Frame(turn.before, turn.orderBefore), Frame(turn.after, turn.orderAfter));
  // The match is exact, so redrawing too much fails just as redrawing too little does.
  EXPECT_EQ(parts, ScreenParts::One(Covering(turn.drawnAgain)));
}

// In the first case the crate still follows the ground, so only the runner's two places count. In
// the second the crate passes the ground, so the crate left in place counts too. In the last,
// crate and barrel swap but stand at x -0.6 and 0.5 or more, so only the move counts.
INSTANTIATE_TEST_SUITE_P(
    Turns, FrameDamageTest,
    ::testing::Values(
        TurnCase{"AShapeAllOfWhoseFiguresMovedTakesAnotherTurn",
                 {TheGround, ACrate, RunnerBefore}, {TheGround, ACrate, RunnerAfter},
                 {Ground, Crate, Runner}, {Runner, Ground, Crate},
                 {RunnerBefore, RunnerAfter}},
        TurnCase{"AShapeWithAFigureLeftInPlaceTakesAnotherTurn",
                 {TheGround, ACrate, CrateRunnerBefore}, {TheGround, ACrate, CrateRunnerAfter},
                 {Ground, Crate}, {Crate, Ground},
                 {ACrate, CrateRunnerBefore, CrateRunnerAfter}},
        TurnCase{"TwoSmallShapesLeftInPlaceGoBeforeTheGround",
                 {TheGround, ACrate, ABarrel, RunnerBefore}, {TheGround, ACrate, ABarrel, RunnerAfter},
                 {Ground, Crate, Barrel, Runner}, {Crate, Barrel, Runner, Ground},
                 {ACrate, ABarrel, RunnerBefore, RunnerAfter}},
        TurnCase{"ShapesThatSwapTurnsWhereTheyNeverMeet",
                 {ACrate, ABarrel, BarrelRunnerBefore}, {ACrate, ABarrel, BarrelRunnerAfter},
                 {Crate, Barrel}, {Barrel, Crate},
                 {BarrelRunnerBefore, BarrelRunnerAfter}}),
    [](const ::testing::TestParamInfo<TurnCase>& turn) { return std::string(turn.param.name); });

}  // namespace

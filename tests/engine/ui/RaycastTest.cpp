/*
 * Checks which images a UI raycast finds at a screen point and in what order, front-most first.
 * Each test builds a small tree of canvases and images, asks the current EventSystem for hits
 * through NamesAt, and compares the names as an ordered list, so a wrong order fails as well as a
 * wrong image. The parameterised part keeps one tree and applies one change per case to see
 * whether its target is still hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using Engine::Vector2;
using namespace Engine::UI;

constexpr Vector2 Centre{540, 960};

class RaycastTest : public Testing::UiFixture {
 protected:
  std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::Current().RaycastAll(point)) names.push_back(hit.gameObject->Name());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
  Canvas* canvas = MakeCanvas();
  Image* back = MakeImage("Back", *canvas, {0, 0}, {400, 400});
  MakeImage("BackChild", *back, {0, 0}, {50, 50});
  MakeImage("Front", *canvas, {100, 0}, {100, 100});
  // Back reaches 200 either side of the centre, BackChild 25, and Front covers x from 50 to 150.
  // So +100 meets Front and Back, the centre meets BackChild and Back, and +300 lies outside them
  // all.
  EXPECT_EQ(NamesAt(Centre + Vector2{100, 0}), (Names{"Front", "Back"}));
  EXPECT_EQ(NamesAt(Centre), (Names{"BackChild", "Back"}));
  EXPECT_EQ(NamesAt(Centre + Vector2{300, 0}), Names{});
}

TEST_F(RaycastTest, HigherSortingOrderAndOverlaysAreOnTop) {
  auto* cameraObject = Make("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetMain(true);
  // This canvas has the highest sorting order, 50, yet its image is expected last, behind overlays
  // with 2 and 1. High is made before Low, so the order between those two has to come from the
  // numbers and not from later creation.
  Canvas* world = MakeCanvas("World", 50);
  world->SetRenderMode(RenderMode::WorldSpace);
  world->transform().SetPosition({0, 0, 0});
  RectTransform::Of(world->gameObject()).SetSizeDelta({400, 400});
  world->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  MakeImage("WorldImage", *world, {0, 0}, {400, 400});

  Canvas* high = MakeCanvas("High", 2);
  Canvas* low = MakeCanvas("Low", 1);
  MakeImage("OnHigh", *high, {0, 0});
  MakeImage("OnLow", *low, {0, 0});
  EXPECT_EQ(NamesAt(Centre), (Names{"OnHigh", "OnLow", "WorldImage"}));
}

TEST_F(RaycastTest, AWorldCanvasIsHitThroughItsCamera) {
  auto* cameraObject = Make("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  Canvas* world = MakeCanvas("World");
  world->SetRenderMode(RenderMode::WorldSpace);
  world->SetWorldCamera(camera);
  world->transform().SetPosition({2, 1, 0});
  world->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  MakeImage("Label", *world, {0, 0}, {100, 100});  // one world unit wide

  // At scale 0.01 the label spans x 1.5 to 2.5 and y 0.5 to 1.5 in the world. The first point is
  // 0.1 inside its corner on both axes, the second 0.1 past its right edge.
  const Engine::Vector3 onLabel = camera->WorldToScreenPoint({2.4f, 1.4f, 0});
  const Engine::Vector3 offLabel = camera->WorldToScreenPoint({2.6f, 1, 0});
  EXPECT_EQ(NamesAt({onLabel.x, onLabel.y}), Names{"Label"});
  EXPECT_EQ(NamesAt({offLabel.x, offLabel.y}), Names{});
  const auto hits = EventSystem::Current().RaycastAll({onLabel.x, onLabel.y});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].worldPosition.x, 2.4f, 1e-3f);
  // Distance runs from the camera to the hit point, here the root of 2.4² + 1.4² + 10², about
  // 10.38, and is not the depth of 10 along z.
  EXPECT_NEAR(hits[0].distance, Engine::Vector3::Distance({0, 0, -10}, {2.4f, 1.4f, 0}), 1e-3f);
}

struct FilterCase {
  const char* name;
  std::function<void(Image&, Canvas&)> change;
  bool hit;
};

class RaycastFilterTest : public RaycastTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilterTest, OnlyLiveTargetsThatNoGroupHidesAreHit) {
  Canvas* canvas = MakeCanvas();
  Image* panel = MakeImage("Panel", *canvas, {0, 0}, {300, 300});
  // The panel lies under the tested point too, so it is taken out of the raycast to leave Target
  // as the one possible hit. It still serves as the parent that some cases deactivate or give a
  // group.
  panel->SetRaycastTarget(false);
  Image* target = MakeImage("Target", *panel, {0, 0});
  GetParam().change(*target, *canvas);
  EXPECT_EQ(NamesAt(Centre), GetParam().hit ? Names{"Target"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Filters, RaycastFilterTest,
    ::testing::Values(
        FilterCase{"Plain", [](Image&, Canvas&) {}, true},
        FilterCase{"NoRaycastTarget", [](Image& image, Canvas&) { image.SetRaycastTarget(false); }, false},
        FilterCase{"DisabledGraphic", [](Image& image, Canvas&) { image.SetEnabled(false); }, false},
        FilterCase{"InactiveParent", [](Image& image, Canvas&) { image.transform().Parent()->gameObject().SetActive(false); },
                   false},
        FilterCase{"GroupNotBlocking",
                   [](Image& image, Canvas&) {
                     image.transform().Parent()->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                   },
                   false},
        FilterCase{"DisabledGroupNotBlocking",
                   [](Image& image, Canvas&) {
                     auto* group = image.gameObject().AddComponent<CanvasGroup>();
                     group->SetBlocksRaycasts(false);
                     // A disabled group counts as absent, so its refusal to block has no effect
                     // and the target is hit.
                     group->SetEnabled(false);
                   },
                   true},
        FilterCase{"TransparentGroupStillBlocks",
                   [](Image& image, Canvas&) { image.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0); }, true},
        FilterCase{"CanvasWithoutRaycaster",
                   [](Image&, Canvas& canvas) { canvas.gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false); },
                   false}),
    [](const ::testing::TestParamInfo<FilterCase>& test) { return test.param.name; });

TEST_F(RaycastTest, ANestedCanvasAnswersThroughItsOwnRaycasterOnly) {
  Canvas* canvas = MakeCanvas();
  MakeImage("Outer", *canvas, {0, 0}, {300, 300});
  Engine::GameObject* nestedObject = Make("Nested", &canvas->transform());
  RectTransform::Of(*nestedObject).SetSizeDelta({300, 300});
  nestedObject->AddComponent<Canvas>();
  auto* nestedRaycaster = nestedObject->AddComponent<GraphicRaycaster>();
  MakeImage("Inner", *nestedObject->GetComponent<Canvas>(), {0, 0});
  EXPECT_EQ(NamesAt(Centre), (Names{"Inner", "Outer"}));
  // Inner drops out although the outer canvas's raycaster is still on and Inner sits below that
  // canvas in the tree.
  nestedRaycaster->SetEnabled(false);
  EXPECT_EQ(NamesAt(Centre), Names{"Outer"});
}

}  // namespace

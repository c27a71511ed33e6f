/*
 * Checks the draw lists collected from the canvases: which canvases get a list, in what order, and
 * which graphics each list holds with their final colour and screen rectangle. The first tests
 * build scenes and compare whole lists. The parameterised one reads the list of a small branch,
 * applies one change to the branch and reads it again, both at once and after a frame, so that a
 * list kept from before the change would be noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace {
using namespace Engine::UI;

class CanvasDrawListTest : public Testing::UiFixture {};

TEST_F(CanvasDrawListTest, CanvasesAndGraphicsComeInDrawOrderWithTheirGroupsAlpha) {
  auto* cameraObject = Make("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  // The world canvas below is given no camera of its own; a main camera lets its list carry one.
  cameraObject->AddComponent<Engine::Camera>()->SetMain(true);
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* world = MakeCanvas("World", 9);
  // World space canvases are drawn before overlay ones whatever their sorting order, so this one
  // comes first with 9, ahead of 1 and 5.
  world->SetRenderMode(RenderMode::WorldSpace);
  Canvas* bottom = MakeCanvas("Bottom", 1);

  Image* panel = MakeImage("Panel", *top, {0, 0}, {200, 200});
  panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* icon = MakeImage("Icon", *panel, {0, 0}, {50, 50});
  // Alphas of nested groups multiply with the graphic's own: 0.8 * 0.5 * 0.5 = 0.2 for the icon.
  icon->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  icon->SetColor({1, 0, 0, 0.8f});
  icon->SetFillAmount(0.25f);
  Engine::GameObject* label = Make("Label", &top->transform());
  label->AddComponent<Text>()->SetText("Победа");
  // The canvas keeps its list even though its single image is hidden; the list is just empty.
  MakeImage("Hidden", *bottom, {0, 0})->gameObject().SetActive(false);

  const std::vector<CanvasDrawList> lists = CollectCanvasDrawLists();
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].canvas, world);
  EXPECT_NE(lists[0].camera, nullptr);
  EXPECT_EQ(lists[1].canvas, bottom);
  EXPECT_TRUE(lists[1].items.empty());
  ASSERT_EQ(lists[2].canvas, top);
  EXPECT_EQ(lists[2].camera, nullptr);
  // A parent comes before its children, and a whole subtree before the next sibling: panel, icon
  // inside it, then the label.
  ASSERT_EQ(lists[2].items.size(), 3u);
  EXPECT_EQ(lists[2].items[0].graphic, panel);
  EXPECT_FLOAT_EQ(lists[2].items[0].color.a, 0.5f);
  const GraphicDrawItem& iconItem = lists[2].items[1];
  EXPECT_EQ(iconItem.graphic, icon);
  EXPECT_FLOAT_EQ(iconItem.color.a, 0.8f * 0.25f);
  // The icon is centred on the 1080x1920 screen at (540, 960), so half its size of 50 is taken off
  // each coordinate: 515 and 935.
  EXPECT_EQ(iconItem.screenRect, (Engine::Rect{515, 935, 50, 50}));
  // The fill is read from the graphic the item points to. A cast to the wrong type would throw and
  // fail the test.
  EXPECT_FLOAT_EQ(dynamic_cast<const Image&>(*iconItem.graphic).FillAmount(), 0.25f);
  EXPECT_EQ(dynamic_cast<const Text&>(*lists[2].items[2].graphic).GetText(), "Победа");
}

// Canvases are looked up in a list of their own: with equal sorting orders
// the scene order decides, not the order they were made in.
TEST_F(CanvasDrawListTest, CanvasesOfEqualOrderComeInSceneOrderWhateverOrderTheyWereMadeIn) {
  Engine::GameObject* first = Make("First");
  Engine::GameObject* second = Make("Second");
  Engine::GameObject* nested = Make("Nested", &first->transform());
  auto* onSecond = second->AddComponent<Canvas>();
  auto* onNested = nested->AddComponent<Canvas>();
  auto* onFirst = first->AddComponent<Canvas>();
  onFirst->SetEnabled(false);  // the nested one is a root canvas while its parent's is off
  auto drawn = [] {
    std::vector<const Canvas*> canvases;
    for (const CanvasDrawList& list : CollectCanvasDrawLists()) canvases.push_back(list.canvas);
    return canvases;
  };
  // The nested canvas belongs to the first root, so it comes ahead of the second root although its
  // component was added later.
  EXPECT_EQ(drawn(), (std::vector<const Canvas*>{onNested, onSecond}));
  onFirst->SetEnabled(true);
  // With its parent's canvas on again, the nested one is no longer a root and gets no list of its
  // own.
  EXPECT_EQ(drawn(), (std::vector<const Canvas*>{onFirst, onSecond}));
}

// A canvas with three images side by side and a fourth inside the second.
class DrawnBranchTest;

// One case of the test below: an edit applied to the ready fixture and the names expected
// afterwards. The edit takes the fixture by reference, which is why that class is declared ahead
// of this struct.
struct BranchChange {
  std::string name;
  std::function<void(DrawnBranchTest&)> change;
  std::vector<std::string> drawn;  // in draw order, after the change
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BranchChange& change, std::ostream* out) { *out << change.name; }

// The fixture members are re-exported as public because the edits are lambdas outside the class
// and could not reach protected ones.
class DrawnBranchTest : public Testing::UiFixture, public ::testing::WithParamInterface<BranchChange> {
 public:
  using UiFixture::MakeImage;
  using UiFixture::runtime;
  using UiFixture::Step;

  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas();
    for (const char* name : {"A", "B", "C"}) images.push_back(MakeImage(name, *canvas, {0, 0}));
    images.push_back(MakeImage("Inner", *images[1], {0, 0}));
  }

  // Collects the lists anew on each call and flattens them into object names, keeping the draw
  // order.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> names;
    for (const CanvasDrawList& list : CollectCanvasDrawLists())
      for (const GraphicDrawItem& item : list.items) names.push_back(item.graphic->gameObject().Name());
    return names;
  }

  Canvas* canvas = nullptr;
  // Indexed by the edits: 0 is A, 1 is B, 2 is C and 3 is Inner, the child of B.
  std::vector<Image*> images;
};

// The list a frame draws is kept between frames; every change of the branch shows at once.
TEST_P(DrawnBranchTest, DrawsWhatTheBranchHoldsNow) {
  // This first read matters beyond its check: it makes the list exist before the edit, so a stale
  // copy would show up in the next read.
  ASSERT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "Inner", "C"}));
  GetParam().change(*this);
  EXPECT_EQ(Drawn(), GetParam().drawn);
  Step();
  EXPECT_EQ(Drawn(), GetParam().drawn);
}

// Switching off B's image leaves Inner drawn, while hiding B's object takes Inner away with it. A
// new child is drawn straight after its parent, so D lands between A and B.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrawnBranchTest,
    ::testing::Values(
        BranchChange{"ImageAdded", [](DrawnBranchTest& test) { test.MakeImage("D", *test.images[0], {0, 0}); },
                     {"A", "D", "B", "Inner", "C"}},
        BranchChange{"ImageSwitchedOff", [](DrawnBranchTest& test) { test.images[1]->SetEnabled(false); },
                     {"A", "Inner", "C"}},
        BranchChange{"ObjectHidden", [](DrawnBranchTest& test) { test.images[1]->gameObject().SetActive(false); },
                     {"A", "C"}},
        BranchChange{"MovedToTheEnd", [](DrawnBranchTest& test) { test.images[0]->transform().SetAsLastSibling(); },
                     {"B", "Inner", "C", "A"}},
        BranchChange{"MovedUnderAnother",
                     [](DrawnBranchTest& test) { test.images[3]->transform().SetParent(&test.images[2]->transform()); },
                     {"A", "B", "C", "Inner"}},
        BranchChange{"ImageDestroyed", [](DrawnBranchTest& test) { test.runtime->Destroy(test.images[2]); },
                     {"A", "B", "Inner"}},
        // An object lets go of its components at the end of the frame.
        BranchChange{"ObjectDestroyed",
                     [](DrawnBranchTest& test) {
                       test.runtime->Destroy(&test.images[1]->gameObject());
                       test.Step();
                     },
                     {"A", "C"}}),
    Testing::ByName{});

}  // namespace

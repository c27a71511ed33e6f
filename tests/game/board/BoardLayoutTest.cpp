// The board on screens of every shape a player may have: every control on the
// screen, no two controls on top of each other, every cell in sight and under
// no part of the interface, tutorial hints included.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/templates/CellTemplates.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/CellToBuy.h"
#include "game/shell/ViewPanel.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Rect;

// One screen shape of the run; the name labels the test case and the failure text, the sizes are
// in pixels.
struct ScreenSize {
  const char* name;
  int width, height;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the size's name instead
// of the raw bytes of the struct.
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.name; }

// A pixel of rounding either way.
constexpr float Slack = 1.0f;

// Two rectangles overlap only if they do so on both axes by more than Slack. With one spanning 0
// to 100, another starting at 99 passes as a neighbour, since 99 + 1 is not below 100, while one
// starting at 98 counts as an overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x + Slack < b.x + b.width && b.x + Slack < a.x + a.width && a.y + Slack < b.y + b.height &&
         b.y + Slack < a.y + a.height;
}

// Each edge may stick out by up to Slack: on a screen 360 wide, a right edge at 361 is still
// inside and one at 361.5 is not.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
         inner.x + inner.width <= outer.x + outer.width + Slack && inner.y + inner.height <= outer.y + outer.height + Slack;
}

struct Element {
  std::string name;
  Rect onScreen;
};

class BoardLayoutTest : public Testing::BoardFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // The screen takes its size only after the fixture's own set-up, and the steps run before a test
  // body reads any rectangle.
  void SetUp() override {
    BoardFixture::SetUp();
    Engine::Screen::SetSize(GetParam().width, GetParam().height);
    Step(2);
  }

  Rect Screen() const { return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }

  // Buttons a player can press now: shown, and not in a group that lets clicks through.
  std::vector<Element> Controls() const {
    std::vector<Element> controls;
    for (auto* button : runtime->FindObjectsOfType<Engine::UI::Button>()) {
      // The rectangle is optional: a button that has none is not on show and is skipped, so it can
      // neither fail the screen check nor overlap another.
      const auto rect = Engine::UI::RectTransform::Of(button->gameObject()).ScreenRect();
      if (rect && Engine::UI::CanvasGroup::AllowsRaycasts(button->gameObject()))
        controls.push_back({button->gameObject().Name(), *rect});
    }
    return controls;
  }

  // What is drawn over the screen: every image that shows on a screen canvas.
  std::vector<Element> Overlays() const {
    std::vector<Element> drawn;
    for (auto* image : runtime->FindObjectsOfType<Engine::UI::Image>()) {
      const Engine::UI::RectTransform& place = Engine::UI::RectTransform::Of(image->gameObject());
      const Engine::UI::Canvas* root = place.RootCanvas();
      const auto rect = place.ScreenRect();
      // The null test comes first because IsOverlay is called on the same pointer. Both alphas
      // count: an opaque image in a fully faded group is as invisible as a transparent image in a
      // visible one.
      if (root == nullptr || !root->IsOverlay() || !rect || image->GetColor().a <= 0 ||
          Engine::UI::CanvasGroup::AlphaOf(image->gameObject()) <= 0)
        continue;
      drawn.push_back({image->gameObject().Name(), *rect});
    }
    return drawn;
  }

  // The top face of a cell as the camera shows it.
  Rect CellFace(const Vantor::Merge::Cell& cell) const {
    const Engine::Vector3 centre = cell.CentralPoint();
    const float half = Content::Templates::CellSize / 2;
    // Both corners start at the projected centre, a point of the face itself, so the loops only
    // ever have to widen the box.
    Engine::Vector2 low = OnScreen(centre), high = low;
    for (float dx : {-half, half})
      for (float dz : {-half, half}) {
        // The camera may turn the square face into any four-sided shape, so all four corners are
        // projected. The result is the upright box around them, which can be larger than the face
        // and makes the checks stricter, not looser.
        const Engine::Vector2 corner = OnScreen(centre + Engine::Vector3{dx, 0, dz});
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
      }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // Every cell of the board and the cells still on offer.
  std::vector<Element> Cells() const {
    std::vector<Element> cells;
    // The field's list includes the trash cell, so that one has to be in sight as well.
    for (size_t i = 0; i < Field().Cells().size(); ++i)
      cells.push_back({"cell " + std::to_string(i), CellFace(CellAt(static_cast<int>(i)))});
    // An offered cell joins the field's list only when it is bought, so the offers are gathered
    // separately.
    for (auto* offer : runtime->FindObjectsOfType<Vantor::Merge::CellToBuy>())
      cells.push_back({"extra " + offer->gameObject().Name(), CellFace(*offer->Cell())});
    return cells;
  }

  // Cells are measured afresh on each call, while the overlays are the caller's snapshot; take it
  // after the last step that may move or show something.
  void ExpectNoCellCovered(const std::vector<Element>& overlays) const {
    for (const Element& cell : Cells()) {
      EXPECT_TRUE(Inside(cell.onScreen, Screen())) << cell.name << " is cut off";
      for (const Element& overlay : overlays)
        EXPECT_FALSE(Overlap(cell.onScreen, overlay.onScreen)) << overlay.name << " covers " << cell.name;
    }
  }
};

TEST_P(BoardLayoutTest, EveryControlIsOnTheScreenAndNoTwoOverlap) {
  const std::vector<Element> controls = Controls();
  // Without a minimum, an empty or nearly empty list would pass the loops below without checking
  // anything.
  ASSERT_GE(controls.size(), 6u);
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(Inside(controls[i].onScreen, Screen())) << controls[i].name << " is off the screen";
    // Starting at i + 1 compares each pair once and no control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(controls[i].onScreen, controls[j].onScreen))
          << controls[i].name << " overlaps " << controls[j].name;
  }
}

TEST_P(BoardLayoutTest, EveryCellIsInSightAndWhatIsDrawnOverTheScreenStaysOnIt) {
  const std::vector<Element> overlays = Overlays();
  for (const Element& overlay : overlays)
    EXPECT_TRUE(Inside(overlay.onScreen, Screen())) << overlay.name << " shows at the screen's edge";
  ExpectNoCellCovered(overlays);
}

TEST_P(BoardLayoutTest, NoTutorialHintCoversACell) {
  const std::array hints{"BuyWarriorHint", "MergeHint", "StartBattleHint", "BuyArcherHint",
                         "GetGoldHint",    "GetGoldHint2", "BuyCellHint"};
  for (const char* hint : hints) {
    Engine::GameObject* panel = Find(hint);
    ASSERT_NE(panel, nullptr) << hint;
    // The hints are switched on together, so one pass over the cells checks them all, along with
    // the rest of the interface.
    panel->GetComponent<ViewPanel>()->EnableView("");
  }
  // The step has to come between enabling the hints and collecting the overlays, which are read as
  // they stand at the call.
  Step();
  ExpectNoCellCovered(Overlays());
}

// Every test above runs once per size. The widths go from 0.36 of the height (360 by 1000) to
// about 2.37 times it (2560 by 1080), so both very tall and very wide layouts are covered.
INSTANTIATE_TEST_SUITE_P(Screens, BoardLayoutTest,
                         ::testing::Values(ScreenSize{"Phone9By16", 360, 640}, ScreenSize{"Phone9By19", 360, 760},
                                           ScreenSize{"Phone9By21", 360, 840}, ScreenSize{"NarrowWindow", 360, 1000},
                                           ScreenSize{"Window540By960", 540, 960},
                                           ScreenSize{"Reference", 1080, 1920}, ScreenSize{"Tablet", 768, 1024},
                                           ScreenSize{"LowLandscape", 900, 600}, ScreenSize{"Landscape720", 1280, 720},
                                           ScreenSize{"Desktop1280By1024", 1280, 1024},
                                           ScreenSize{"UltraWide", 2560, 1080}),
                         Testing::ByName());

}  // namespace

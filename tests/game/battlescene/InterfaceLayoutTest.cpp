// The laid-out interface of the board, its level badges and the battle
// through a table of changes: every element's rectangle, anchored position,
// corners and screen rectangle, and its transform as code reads it straight,
// taken at once after the change and again after a frame. The fingerprints
// were recorded with a layout worked out again on every setter and frame, so
// a kept layout must give every value bit for bit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldHash.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;
using W = WarriorType;

// Declared ahead because each needs the other: a case's change takes the fixture by reference, and
// the fixture takes the case as its parameter.
class InterfaceLayoutTest;

// One row of the table. The change runs twice in a test, so one that sets a value asks the second
// time for what is already there, while one that shifts a position shifts it again.
struct LayoutCase {
  std::string name;
  bool inBattle;
  std::function<void(InterfaceLayoutTest&)> change;
  std::uint64_t fingerprint;
};

// GoogleTest finds this by argument lookup and prints the case by its name; without it a failure
// would show the bytes of the struct.
void PrintTo(const LayoutCase& layoutCase, std::ostream* out) { *out << layoutCase.name; }

// The lookups are public because the lambdas of the table call them from outside the class.
class InterfaceLayoutTest : public Testing::BoardFixture, public ::testing::WithParamInterface<LayoutCase> {
 public:
  // The result of the search is dereferenced unchecked, so a case may only name an object that
  // exists in the scene it runs in.
  Engine::GameObject& Object(const std::string& name) const { return *Find(name); }
  RectTransform& Rect(const std::string& name) const { return RectTransform::Of(Object(name)); }
  Engine::Transform& Placement(const std::string& name) const { return Object(name).transform(); }

 protected:
  // Reads in the order a frame's code might: the transform first, then the
  // layout's own answers.
  void Record(Testing::Fingerprint& print) {
    for (RectTransform* rect : runtime->FindObjectsOfType<RectTransform>(true)) {
      // Both positions are read before any call on the element itself. Asking for the rectangle
      // first could bring a stale layout up to date and hide that the transform alone still gave
      // the old place.
      const Engine::Transform& placement = rect->transform();
      const Vector3 local = placement.LocalPosition();
      const Vector3 world = placement.Position();
      print.Text(rect->gameObject().Name());
      // Three floats are read on from x, which relies on x, y and z lying next to each other; the
      // rectangles below are read the same way, four floats from x.
      print.Floats(&local.x, 3);
      print.Floats(&world.x, 3);
      const Engine::Rect own = rect->GetRect();
      const Vector2 anchored = rect->AnchoredPosition();
      print.Floats(&own.x, 4);
      print.Floats(&anchored.x, 2);
      const auto onScreen = rect->ScreenRect();
      // Whether there is a screen rectangle goes in as a value of its own, so an element that
      // loses it changes the input, and an empty optional is never read.
      print.Number(onScreen.has_value());
      if (onScreen) print.Floats(&onScreen->x, 4);
      for (const Vector3& corner : rect->GetWorldCorners()) print.Floats(&corner.x, 3);
    }
  }
};

// Three records go into one fingerprint: straight after the change, a frame later, and two frames
// after the change is made again. A mismatch therefore does not tell which of the three went
// wrong.
TEST_P(InterfaceLayoutTest, EveryElementIsWhereTheEagerLayoutPutIt) {
  // A record is cell, level, units and kind: the first is a level 1 stack of three swordsmen on
  // cell 0. Each stack brings its own level badge into the layout.
  OpenWith({{0, 1, 3, W::Swordman}, {1, 2, 1, W::Archer}, {4, 1, 2, W::Giant}});
  if (GetParam().inBattle) {
    ClickButton("BattleButton");
    Step(2);
    // Stops here if the battle did not open, since the board's elements would otherwise be
    // measured against a battle's fingerprint.
    ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  }
  Testing::Fingerprint print;
  // No frame runs between the change and the first record, so the reads themselves must already
  // give the new layout.
  GetParam().change(*this);
  Record(print);
  Step();
  Record(print);
  // Repeating the change on a settled layout covers setters given the value they already hold, and
  // shifts that start from an already shifted place.
  GetParam().change(*this);
  Step(2);
  Record(print);
  // The message repeats the actual value in hexadecimal, the form the table is written in.
  EXPECT_EQ(print.Value(), GetParam().fingerprint) << std::hex << print.Value();
}

void Nothing(InterfaceLayoutTest&) {}

INSTANTIATE_TEST_SUITE_P(
    Changes, InterfaceLayoutTest,
    ::testing::Values(LayoutCase{"BoardUnchanged", false, Nothing, 0xe22a343f12ee726f},
                      LayoutCase{"BoardOnASmallerScreen", false,
                                 [](InterfaceLayoutTest&) { Engine::Screen::SetSize(720, 1280); }, 0x9943b4b2bb42e6f6},
                      LayoutCase{"BoardOnALandscapeScreen", false,
                                 [](InterfaceLayoutTest&) { Engine::Screen::SetSize(1920, 1080); }, 0xae2d6dc993de634d},
                      LayoutCase{"BoardScalerMatchesTheWidth", false,
                                 [](InterfaceLayoutTest& test) {
                                   // Three scaler settings change with no frame between them, so
                                   // the first record has to show their joint effect and not that
                                   // of the first one alone.
                                   auto* scaler = test.Object("BoardCanvas").GetComponent<Engine::UI::CanvasScaler>();
                                   scaler->SetMatchMode(Engine::UI::ScreenMatchMode::MatchWidthOrHeight);
                                   scaler->SetMatchWidthOrHeight(0);
                                   scaler->SetReferenceResolution({720, 1280});
                                 },
                                 0xdddbf7edb097ef6c},
                      LayoutCase{"PanelResizedAndPivoted", false,
                                 [](InterfaceLayoutTest& test) {
                                   test.Rect("Currency").SetSizeDelta({600, 150});
                                   test.Rect("Currency").SetPivot({0, 1});
                                 },
                                 0xe1f991d24152fe84},
                      LayoutCase{"PanelStretchedAcrossTheTop", false,
                                 [](InterfaceLayoutTest& test) {
                                   // The anchors lie apart across and together in height, so the
                                   // panel's width now follows its parent while its height still
                                   // comes from the size delta alone.
                                   test.Rect("Currency").SetAnchors({0, 1}, {1, 1});
                                 },
                                 0x72ad527b11109d4e},
                      // The hand-set positions are shifted by the new layout, not replaced.
                      LayoutCase{"ChildMovedByHandThenParentResized", false,
                                 [](InterfaceLayoutTest& test) {
                                   // The child is moved before its parent is resized and the
                                   // parent after its own resize, so hand-set places are met on
                                   // both sides of a layout change. On the second run the size is
                                   // already 300 by 90, but the coin is shifted by another {10,
                                   // 20, 0}.
                                   Engine::Transform& coin = test.Placement("Coin");
                                   coin.SetLocalPosition(coin.LocalPosition() + Vector3{10, 20, 0});
                                   test.Rect("Currency").SetSizeDelta({300, 90});
                                   Engine::Transform& panel = test.Placement("Currency");
                                   panel.SetLocalPosition(panel.LocalPosition() + Vector3{-5, 0, 0});
                                 },
                                 0x21bb4f027a60605b},
                      LayoutCase{"ScreenResizedThenChildMovedByHand", false,
                                 [](InterfaceLayoutTest& test) {
                                   // The order matters: the coin's position is read after the
                                   // resize, so it must already be the one for the 600 by 1300
                                   // screen, or the shift of 7 would start from the old place.
                                   Engine::Screen::SetSize(600, 1300);
                                   Engine::Transform& coin = test.Placement("Coin");
                                   coin.SetLocalPosition(coin.LocalPosition() + Vector3{0, 7, 0});
                                 },
                                 0xf7d2ac21703ada4},
                      LayoutCase{"PanelMovedToAnotherParent", false,
                                 [](InterfaceLayoutTest& test) {
                                   // The second run names the parent the panel already has.
                                   test.Placement("Currency").SetParent(&test.Placement("BattleButton"), false);
                                 },
                                 0x8ab91b00279e7368},
                      // Its element is not placed until a pass over the canvas finds it.
                      LayoutCase{"ElementMadeInAHiddenObject", false,
                                 [](InterfaceLayoutTest& test) {
                                   test.Rect("Currency").SetPivot({0, 1});
                                   Engine::GameObject* hidden =
                                       Engine::Runtime::Current().CreateObject("Hidden", &test.Placement("Currency"));
                                   // Switched off before the element is asked for, so the element
                                   // is made in an object that is already inactive. Each run makes
                                   // another such object, so there are two under the panel by the
                                   // last record.
                                   hidden->SetActive(false);
                                   RectTransform::Of(*hidden);
                                 },
                                 0xd75773367b4c5e48},
                      LayoutCase{"BoardCanvasSwitchedOff", false,
                                 [](InterfaceLayoutTest& test) {
                                   // Only the canvas component is disabled; its object stays
                                   // active.
                                   test.Object("BoardCanvas").GetComponent<Engine::UI::Canvas>()->SetEnabled(false);
                                 },
                                 0xf3ad7e3237f97c30},
                      LayoutCase{"BadgeResized", false,
                                 [](InterfaceLayoutTest& test) {
                                   // Every stack has an object of this name and the search returns
                                   // one of them, so a single badge is resized while the others
                                   // keep their size.
                                   test.Rect("Badge").SetSizeDelta({120, 60});
                                 },
                                 0x43d32521fea288cc},
                      LayoutCase{"BadgeFaceAnchoredToACorner", false,
                                 [](InterfaceLayoutTest& test) {
                                   // Reached through the badge's own children, as the name Panel
                                   // alone would not tell which badge's face is meant.
                                   RectTransform& face =
                                       RectTransform::Of(test.Placement("Badge").Find("Panel")->gameObject());
                                   // The anchors span the lower left quarter of the parent: in one
                                   // of 120 by 60 that is 60 by 30. The position is set afterwards
                                   // because it is measured from the anchors.
                                   face.SetAnchors({0, 0}, {0.5f, 0.5f});
                                   face.SetAnchoredPosition({4, -3});
                                 },
                                 0xa10111d826bcfde3},
                      LayoutCase{"BattleUnchanged", true, Nothing, 0xe1ebaadaeeaf14b9},
                      LayoutCase{"BattleOnASmallerScreen", true,
                                 [](InterfaceLayoutTest&) { Engine::Screen::SetSize(720, 1280); }, 0x9ec5bc86915fcbca},
                      LayoutCase{"BattlePickPanelNarrowed", true,
                                 [](InterfaceLayoutTest& test) {
                                   // A size delta is added to the span between the anchors, so
                                   // these values leave the panel 200 narrower and 40 lower than
                                   // that span.
                                   test.Rect("WarriorPickPanel").SetSizeDelta({-200, -40});
                                 },
                                 0x57836cbcb8341b5d}),
    Testing::ByName{});

}  // namespace

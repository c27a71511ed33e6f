/*
 * Builds the battle's screen interface out of UI elements and hands the finished parts to the
 * game's view components through their fields. One call makes the fight canvas with the castle's
 * health bar, the row of kind buttons and the end screen, plus a loading screen on a canvas of its
 * own. A second call adds the tutorial on top and needs the result of the first, because it covers
 * that canvas and points at those buttons. Animations find what they move by object name, so the
 * names given to elements here must match the names in the clip tracks.
 */
#include "content/ui/FightInterfaceContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/InterfaceAnimations.h"
#include "content/ui/UiFactory.h"
#include "content/ui/WarriorPictures.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Content::Ui {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::ImageShape;

// The three canvases are ranked by these orders: the tutorial's hints above the fight, the loading
// screen above both. The gaps leave room for a canvas in between.
constexpr int FightCanvasOrder = 0;
constexpr int TutorialCanvasOrder = 40;
constexpr int LoadingCanvasOrder = 100;

// What sets one kind button apart from the next. The position of an entry in `KindLooks` also
// decides the button's place in the row and its index in the interface's `pickViews`.
struct KindLook {
  WarriorType kind;
  const char* name;
  Color face;
};

// The kind buttons wear the colours of the board's purchase buttons and show the kind's picture.
constexpr std::array<KindLook, 4> KindLooks{{
    {WarriorType::Archer, "ArchersButton", Color{0.18f, 0.48f, 0.2f, 1}},
    {WarriorType::Swordman, "SwordmansButton", Color{0.18f, 0.43f, 0.71f, 1}},
    {WarriorType::Giant, "GiantsButton", Color{0.49f, 0.34f, 0.76f, 1}},
    {WarriorType::Elephant, "ElephantsButton", Color{0.42f, 0.42f, 0.47f, 1}},
}};

// The count label jumps up and settles on every change.
std::shared_ptr<const Engine::AnimatorController> CountPulseController() {
  // Built on the first call and then shared by the four kind buttons; it is handed out as const
  // because a change would reach them all. The buttons still pulse separately, as each has its own
  // animator.
  static const auto controller = [] {
    auto made = std::make_shared<Engine::AnimatorController>();
    made->AddTrigger(Vantor::Fight::WarriorPickView::PulseAnimation);
    Engine::AnimatorLayer& layer = made->AddLayer("Base");
    layer.defaultState = "Idle";
    // The track moves the child named "Count", the label made in `BuildPickView`. Its first and
    // last height of 40 repeats that label's own place, and the peak of 62 is 22 above it. Move
    // the label and these keys must follow, or it will jump to the old height.
    Engine::ClipTrack jump{"Count", {{0, {0, 40, 0}}, {0.4f, {0, 62, 0}}, {1, {0, 40, 0}}}, {},
                           Engine::KeyInterpolation::Smooth};
    layer.states.push_back({"Idle", 1, true, 1, nullptr, {}});
    layer.states.push_back({"Pulse", 0.3f, false, 1, std::make_shared<Engine::AnimationClip>(std::vector{jump}), {}});
    // The empty source name ties this transition to no particular state, so a new change can start
    // the pulse even while the last one is still playing.
    layer.transitions.push_back(
        {"", "Pulse", {{Vantor::Fight::WarriorPickView::PulseAnimation, true}}, 0.05f, std::nullopt, true});
    // No condition here: the pulse does not loop, and this transition takes it back to rest once
    // the clip has run to its end.
    layer.transitions.push_back({"Pulse", "Idle", {}, 0.1f, 1.0f});
    return made;
  }();
  return controller;
}

// The coin over the counted amount spins while the amount grows.
std::shared_ptr<const Engine::AnimatorController> MoneyCountController() {
  static const auto controller = [] {
    auto made = std::make_shared<Engine::AnimatorController>();
    // A flag rather than a trigger, since the spin has to last as long as the counting does and
    // stop when it ends.
    made->AddBool(Vantor::Fight::EndScreenView::MoneyIncreaseAnimation);
    Engine::AnimatorLayer& layer = made->AddLayer("Base");
    layer.defaultState = "Still";
    // The last key's 360 degrees faces the same way as the first key's 0, so the looping spin has
    // no visible seam. "Coin" is the disc made under the reward panel in `BuildEndScreen`.
    Engine::ClipTrack spin{"Coin", {}, {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1, {0, 360, 0}}}};
    layer.states.push_back({"Still", 1, true, 1, nullptr, {}});
    layer.states.push_back({"Counting", 0.5f, true, 1, std::make_shared<Engine::AnimationClip>(std::vector{spin}), {}});
    const std::string flag = Vantor::Fight::EndScreenView::MoneyIncreaseAnimation;
    layer.transitions.push_back({"Still", "Counting", {{flag, true}}, 0.05f});
    layer.transitions.push_back({"Counting", "Still", {{flag, false}}, 0.1f});
    return made;
  }();
  return controller;
}

// The kind buttons' places along the bottom, in the order of `KindLooks`.
float PickViewX(size_t index) { return -390.0f + 260.0f * static_cast<float>(index); }
// Index of the swordsmen's entry in `KindLooks`; the tutorial's finger takes its place from it.
// Index 1 gives -390 + 260 = -130. Reordering the table means changing this too.
constexpr size_t SwordsmenButton = 1;

// Makes one kind button with its picture, count label and view. Buttons are 230 wide and their
// centres 260 apart, which leaves gaps of 30; the row runs from -505 to 505 around the middle of
// the screen.
Vantor::Fight::WarriorPickView* BuildPickView(Engine::Transform& panel, const KindLook& look, float x) {
  Engine::UI::Image* face = Panel(panel, look.name, Place::At({0.5f, 0}, {x, 170}, {230, 250}), look.face);
  face->SetCornerRadius(40);
  auto* button = face->gameObject().AddComponent<Engine::UI::Button>();
  AddClickPulse(face->gameObject());
  WarriorPicture(face->transform(), look.kind, {0, 30});
  auto* view = face->gameObject().AddComponent<Vantor::Fight::WarriorPickView>();
  view->_warriorType = look.kind;
  view->_disabledColor = Color{0.35f, 0.35f, 0.38f, 0.9f};
  view->_button = button;
  view->_text = Label(face->transform(), "Count", Place::At({0.5f, 0}, {0, 40}, {220, 70}), "", 54);
  view->_prefix = "x";
  view->_pickedButtonOffset = {0, 60};
  // The animator sits on the button itself, the parent of "Count", because the pulse clip looks
  // the label up by name from there.
  auto* animator = face->gameObject().AddComponent<Engine::Animator>();
  animator->SetController(CountPulseController());
  view->_animator = animator;
  return view;
}

// The views stay on an element that is never hidden, so that they keep listening
// and their routines keep running while their panels are hidden.
Engine::GameObject* ViewHolder(Engine::Transform& canvas, const char* name) {
  return Element(canvas, name, Place::Fill());
}

// The view goes on the holder while the bar below it is the panel that gets hidden. The fills and
// the text are created from back to front: trailing fill, health, then the figure over both.
Vantor::Fight::CastleHealthView* BuildCastleHealthBar(Engine::Transform& canvas) {
  Engine::GameObject* holder = ViewHolder(canvas, "CastleHealthView");
  Engine::UI::Image* bar = Panel(holder->transform(), "CastleHealth", Place::At({0.5f, 1}, {0, -130}, {760, 96}),
                                 Color::FromHex("#1F2A44").WithAlpha(0.9f));
  bar->SetCornerRadius(30);
  // Both fills share one rectangle so that they line up exactly. At 724 by 62 inside the 760 by 96
  // bar, it leaves a rim of 18 at the sides and 17 above and below.
  const auto fill = [&bar](const char* name, Color color) {
    Engine::UI::Image* image = Panel(bar->transform(), name, Place::At({0.5f, 0.5f}, {0, 0}, {724, 62}), color,
                                     ImageShape::Rectangle);
    image->SetType(Engine::UI::ImageType::Filled);
    image->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    image->SetRaycastTarget(false);
    return image;
  };
  auto* view = holder->AddComponent<Vantor::Fight::CastleHealthView>();
  // The trailing fill lies under the health and shows, fading, what the last blow took.
  view->_dynamicHealthImage = fill("DynamicFill", Color::FromHex("#FFD166"));
  view->_statickHealthImage = fill("StaticFill", Color::FromHex("#E4572E"));
  view->_healthText = Label(bar->transform(), "HealthText", Place::Fill(), "", 50, Color::White());
  view->_healthPanel = bar->gameObject().AddComponent<ViewPanel>();
  return view;
}

ViewPanel* Banner(Engine::Transform& canvas, const char* name, Color color) {
  Engine::UI::Image* banner = Panel(canvas, name, Place::At({0.5f, 1}, {0, -420}, {920, 200}), color);
  banner->SetCornerRadius(50);
  Label(banner->transform(), "Label", Place::Fill(), "", 84, Color::White());
  return banner->gameObject().AddComponent<ViewPanel>();
}

// Has its own canvas, so it can cover the tutorial as well as the fight. The raycaster lets the
// opaque full-screen panel catch clicks meant for what lies beneath.
ViewPanel* BuildLoadingScreen() {
  Engine::GameObject* canvas = ScreenCanvas("LoadingCanvas", LoadingCanvasOrder);
  canvas->AddComponent<Engine::UI::GraphicRaycaster>();
  Engine::UI::Image* screen =
      Panel(canvas->transform(), "LoadingScreen", Place::Fill(), Color::FromHex("#2B3A55"), ImageShape::Rectangle);
  Label(screen->transform(), "LoadingText", Place::At({0.5f, 0.45f}, {0, 0}, {800, 120}), "", 72);
  return screen->gameObject().AddComponent<ViewPanel>();
}

// Needs the finished pick panel, since the view keeps a pointer to the whole row of buttons and
// not to a single one.
Vantor::Fight::EndScreenView* BuildEndScreen(Engine::Transform& canvas, ViewPanel& pickPanel) {
  Engine::GameObject* holder = ViewHolder(canvas, "EndScreenView");
  Engine::UI::Image* screen =
      Panel(holder->transform(), "EndScreen", Place::Fill(), Color::FromHex("#101828").WithAlpha(0.6f), ImageShape::Rectangle);
  Engine::UI::Image* reward = Panel(screen->transform(), "Reward", Place::At({0.5f, 0.5f}, {0, 60}, {620, 200}),
                                    Color::FromHex("#1F2A44").WithAlpha(0.95f));
  reward->SetCornerRadius(60);
  Panel(reward->transform(), "Coin", Place::At({0, 0.5f}, {100, 0}, {120, 120}), Color::FromHex("#F2C14E"),
        ImageShape::Circle)
      ->SetRaycastTarget(false);
  auto* view = holder->AddComponent<Vantor::Fight::EndScreenView>();
  view->_currencyText =
      Label(reward->transform(), "CurrencyText", Place::At({0.5f, 0.5f}, {60, 0}, {400, 160}), "0", 96,
            Color::FromHex("#FFF8E1"));
  view->_mergeLevelLoadButton = ButtonWithLabel(screen->transform(), "NextButton",
                                                Place::At({0.5f, 0}, {0, 360}, {620, 160}),
                                                Color::FromHex("#3DAA5C"), "", 76);
  AddClickPulse(view->_mergeLevelLoadButton->gameObject());
  // Placed on the reward panel because the spin clip's "Coin" is that panel's child.
  auto* animator = reward->gameObject().AddComponent<Engine::Animator>();
  animator->SetController(MoneyCountController());
  view->_animator = animator;
  view->_endScreenViewPanel = screen->gameObject().AddComponent<ViewPanel>();
  // The banners hang on the holder beside the dimmed screen, not inside it, so each can be shown
  // or hidden on its own. Being created later, they are drawn over the dimming.
  view->_winTopPanel = Banner(holder->transform(), "WinBanner", Color::FromHex("#F2A541"));
  view->_failTopPanel = Banner(holder->transform(), "FailBanner", Color::FromHex("#8E3B46"));
  view->_warriorPickView = &pickPanel;
  view->_loadingScreenPanel = BuildLoadingScreen();
  return view;
}

ViewPanel* Hint(Engine::Transform& canvas, const std::string& name, Vector2 anchor, Vector2 position) {
  Engine::UI::Image* panel =
      Panel(canvas, name, Place::At(anchor, position, {940, 150}), Color(0.1f, 0.12f, 0.2f, 0.85f));
  panel->SetRaycastTarget(false);
  Label(panel->transform(), "Text", Place::Fill(), "", 50, Color::FromHex("#FFF4D6"));
  return panel->gameObject().AddComponent<ViewPanel>();
}

// A hand's pointing finger over the swordsmen's button, bobbing to draw the
// eye: the board's tutorial sends swordsmen alone into the first battle.
ViewPanel* BuildFinger(Engine::Transform& canvas, float x) {
  // Two nested elements: the outer one holds the place above the button, the inner one is moved by
  // the clip. Animating the outer one would overwrite its place with the clip's small offsets.
  Engine::GameObject* finger = Element(canvas, "Finger", Place::At({0.5f, 0}, {x, 360}, {120, 160}));
  Engine::GameObject* hand = Element(finger->transform(), "Hand", Place::Fill());
  Panel(hand->transform(), "Palm", Place::At({0.5f, 0.5f}, {0, 30}, {110, 110}), Color::FromHex("#FFE0BD"),
        ImageShape::Circle)
      ->SetRaycastTarget(false);
  Panel(hand->transform(), "Tip", Place::At({0.5f, 0.5f}, {0, -40}, {70, 90}), Color::FromHex("#FFE0BD"),
        ImageShape::Arrow)
      ->SetRaycastTarget(false);
  auto controller = std::make_shared<Engine::AnimatorController>();
  Engine::AnimatorLayer& layer = controller->AddLayer("Base");
  layer.defaultState = "Point";
  // Dips 40 units towards the button halfway through and ends where it began, so the loop runs
  // smoothly.
  Engine::ClipTrack bob{"Hand", {{0, {0, 0, 0}}, {0.5f, {0, -40, 0}}, {1, {0, 0, 0}}}, {},
                        Engine::KeyInterpolation::Smooth};
  layer.states.push_back({"Point", 0.9f, true, 1, std::make_shared<Engine::AnimationClip>(std::vector{bob}), {}});
  finger->AddComponent<Engine::Animator>()->SetController(controller);
  return finger->AddComponent<ViewPanel>();
}

}  // namespace

FightInterface BuildFightInterface() {
  Engine::GameObject* canvas = ScreenCanvas("FightCanvas", FightCanvasOrder);
  canvas->AddComponent<Engine::UI::GraphicRaycaster>();
  FightInterface interface{canvas, {}, nullptr, nullptr, nullptr};
  interface.castleHealthView = BuildCastleHealthBar(canvas->transform());
  Engine::GameObject* panel = Element(canvas->transform(), "WarriorPickPanel", Place::Fill());
  for (size_t i = 0; i < KindLooks.size(); ++i)
    interface.pickViews[i] = BuildPickView(panel->transform(), KindLooks[i], PickViewX(i));
  interface.pickPanel = panel->AddComponent<ViewPanel>();
  // Comes after the pick panel for two reasons: the panel's pointer is dereferenced here, and the
  // end screen has to be drawn over the buttons.
  interface.endScreenView = BuildEndScreen(canvas->transform(), *interface.pickPanel);
  return interface;
}

// Call it after `BuildFightInterface`, with its result: the canvas and the four pick views must
// already exist. The cover is added to the fight canvas last, which puts it above the buttons, and
// its width of 1080 spans the whole row.
Vantor::Fight::FightTutorial* BuildFightTutorial(const FightInterface& interface) {
  auto* tutorial = Engine::Runtime::Current().CreateObject("FightTutorial")->AddComponent<Vantor::Fight::FightTutorial>();
  // The cover lies over the kind buttons on their own canvas, so it takes their clicks.
  Engine::UI::Image* cover = Panel(interface.canvas->transform(), "ButtonHidePanel",
                                   Place::At({0.5f, 0}, {0, 200}, {1080, 400}), Color::FromHex("#101828").WithAlpha(0.45f),
                                   ImageShape::Rectangle);
  tutorial->_buttonHidePanel = cover->gameObject().AddComponent<ViewPanel>();
  Engine::Transform& hints = ScreenCanvas("FightTutorialCanvas", TutorialCanvasOrder)->transform();
  // This hint and the spawn hint below share one place, so they would overlap if shown together;
  // the third hangs from the top edge instead.
  tutorial->_pickWarriorStepPanel = Hint(hints, "PickWarriorHint", {0.5f, 0}, {0, 560});
  tutorial->_finger = BuildFinger(hints, PickViewX(SwordsmenButton));
  tutorial->_spawnWarriorStepPanel = Hint(hints, "SpawnWarriorHint", {0.5f, 0}, {0, 560});
  tutorial->_keepSpawnViewPanel = Hint(hints, "KeepSpawnHint", {0.5f, 1}, {0, -300});
  // The views go in the order of `KindLooks`, so `SwordsmenButton` is the swordsmen's index in
  // this list as well.
  for (Vantor::Fight::WarriorPickView* view : interface.pickViews) tutorial->_warriorPickViews.emplace_back(view);
  return tutorial;
}

}  // namespace Content::Ui

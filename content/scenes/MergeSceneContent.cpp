// The merge board: cells with their markings, the trash, the extra cells on
// offer, the purchase buttons, the currency, the battle button and its
// loading screen.
#include <array>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "content/audio/GameMixer.h"
#include "content/scenes/BoardCells.h"
#include "content/scenes/BoardLayout.h"
#include "content/scenes/BoardLayers.h"
#include "content/scenes/BoardSounds.h"
#include "content/scenes/MergeTutorialContent.h"
#include "content/scenes/Scenes.h"
#include "content/templates/CellTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/ModelParts.h"
#include "content/templates/WarriorTemplates.h"
#include "content/ui/InterfaceAnimations.h"
#include "content/ui/SettingsPanelContent.h"
#include "content/ui/UiFactory.h"
#include "content/ui/WarriorPictures.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/board/AddNewWarriorButton.h"
#include "game/board/BalanceChangeLabels.h"
#include "game/board/BattleSceneLoadButton.h"
#include "game/board/BoardFraming.h"
#include "game/board/Cell.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellToBuy.h"
#include "game/board/CellsField.h"
#include "game/board/IncreaseWarriorsCountButton.h"
#include "game/board/MergeDataSave.h"
#include "game/board/MergeSceneLoad.h"
#include "game/board/PriceLook.h"
#include "game/board/WarriorsMergeSpawner.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyView.h"
#include "game/shell/IdleFrameRateSetting.h"
#include "game/shell/ViewPanel.h"

namespace Content::Scenes {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Vantor::Merge::Cell;

// Distance between neighbouring cell centres in world units. The columns, the rows and the trash
// position are all multiples of it, while the board base, the carry area and the framing points
// are fixed numbers that must be refitted by hand when it changes.
constexpr float CellSpacing = 2.1f;
// Column centres, symmetric about x = 0: -3.15, -1.05, 1.05 and 3.15.
constexpr std::array<float, 4> Columns{-1.5f * CellSpacing, -0.5f * CellSpacing, 0.5f * CellSpacing, 1.5f * CellSpacing};
// Rows from the far side of the board to the near one.
constexpr std::array<float, 3> StartingRows{2 * CellSpacing, CellSpacing, 0};
// One step nearer than the last starting row: the rows lie at z = 4.2, 2.1 and 0, and the cells
// for sale at -2.1.
constexpr float ExtraRow = -CellSpacing;
// The trash sits under the rightmost column at z = -4.4, one row past the extra cells plus a gap
// of 0.2 that sets it apart from the grid.
const Vector3 TrashPosition{Columns[3], 0, -2 * CellSpacing - 0.2f};
// The save tool reads the board's cell count there.
static_assert(Columns.size() == BoardCells::Columns && StartingRows.size() == BoardCells::StartingRows);

Engine::Runtime& Runtime() { return Engine::Runtime::Current(); }

// The height and the pitch belong together: from 17.5 up, a ray pitched 58 degrees down travels
// about 10.9 forward before it meets y = 0, so from z = -11 the view centres almost exactly on the
// board's origin. Changing one of the three numbers alone shifts the board in the picture.
Engine::Camera* BuildCamera() {
  Engine::GameObject* object = Runtime().CreateObject("Main Camera");
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->SetMain(true);
  camera->SetFieldOfView(40);
  camera->SetBackgroundColor(Color::FromHex("#8CC7E8"));
  object->transform().SetPosition({0, 17.5f, -11.0f});
  object->transform().SetEulerAngles({58, 0, 0});
  return camera;
}

// The board base's corners, and the heads of the tallest warriors on the far row, must stay in view.
void FrameBoard(Engine::Camera& camera, Engine::UI::Canvas& canvas) {
  // The framing sits on the camera's own object but also needs the interface canvas, so this runs
  // after both exist. The margins come from the same BoardLayout that places the currency panel
  // and the buttons, which keeps the board between them.
  auto* framing = camera.gameObject().AddComponent<Vantor::Merge::BoardFraming>();
  framing->_camera = &camera;
  framing->_canvas = &canvas;
  framing->_topMargin = BoardLayout::TopBand;
  framing->_bottomMargin = BoardLayout::BottomBand;
  framing->_sideMargin = BoardLayout::SideBand;
  // These four points are the top corners of the BoardBase box from BuildGround: x is half of 9.2
  // either way, z is 0.3 plus or minus 5.8, and y is -0.45 + 0.2 = -0.25. Resize the box and these
  // must follow.
  for (float x : {-4.6f, 4.6f})
    for (float z : {-5.5f, 6.1f}) framing->_extent.push_back({x, -0.25f, z});
  // Two more points at head height over the far row, z = 4.2. They reach 0.85 beyond the outer
  // column centres at 3.15, which leaves room for a warrior's width.
  for (float x : {-4.0f, 4.0f}) framing->_extent.push_back({x, 3.6f, StartingRows[0]});
}

// The meadow under the board, and the area over which a lifted warrior can be carried.
void BuildGround() {
  Engine::GameObject* ground = Runtime().CreateObject("Ground");
  Templates::Part(ground->transform(), "Meadow", Engine::MeshFactory::Plane({240, 240}), Color::FromHex("#7FB069"),
                  {{0, -0.5f, 0}});
  // The base spans y from -0.65 to -0.25, so its underside is sunk below the meadow at -0.5 and
  // the two never share a plane.
  Templates::Part(ground->transform(), "BoardBase", Engine::MeshFactory::Box({9.2f, 0.4f, 11.6f}),
                  Color::FromHex("#8B6B4A"), {{0, -0.45f, 0.3f}});
  // An invisible slab with a collider and no mesh. It covers x from -5 to 5 and z from -6.5 to
  // 6.5, slightly more than the base on each side, so a warrior carried over the rim is still
  // above it. Its separate layer lets a raycast mask tell it from the cells.
  Engine::GameObject* area = Runtime().CreateObject("BoardArea");
  area->SetLayer(BoardLayers::BoardArea);
  area->transform().SetPosition({0, 0.5f, 0});
  area->AddComponent<Engine::BoxCollider>()->SetSize({10.0f, 0.05f, 13.0f});
}

// The template must already be registered under this name, which BuildMergeScene sees to before it
// builds the board. The layer is set per instance because the same cell template serves both open
// and locked cells.
Cell* PlaceCell(Engine::Transform& board, const char* templateName, Vector3 position, int layer) {
  Engine::GameObject* object = Runtime().Templates().InstantiateAsChild(templateName, board);
  object->transform().SetPosition(position);
  object->SetLayer(layer);
  return object->GetComponent<Cell>();
}

// An extra cell's offer lies on its top: the closed image, and a buy button showing the price.
Vantor::Merge::CellToBuy* BuildCellOffer(Cell& cell) {
  Engine::GameObject* canvasObject = Runtime().CreateObject("Offer", &cell.transform());
  // The canvas floats just above the cell and is turned 90 degrees to lie flat. At a scale of 0.01
  // its 190 units become 1.9 in the world, which fits inside the 2.1 spacing and leaves 0.2
  // between neighbouring offers.
  canvasObject->transform().SetLocalPosition({0, 0.53f, 0});
  canvasObject->transform().SetLocalEulerAngles({90, 0, 0});
  canvasObject->transform().SetLocalScale(Vector3::One() * 0.01f);
  Engine::UI::RectTransform::Of(*canvasObject).SetSizeDelta({190, 190});
  canvasObject->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
  canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
  Engine::UI::Image* closed =
      Ui::Panel(canvasObject->transform(), "ClosedImage", Ui::Place::Fill(), Color::FromHex("#2B2B2B").WithAlpha(0.8f));
  // The dark cover fills the whole offer, so it is taken out of raycasts and the buy button is
  // what answers a press.
  closed->SetRaycastTarget(false);
  Engine::UI::Button* buy = Ui::ButtonWithLabel(canvasObject->transform(), "BuyCellButton",
                                                Ui::Place::At({0.5f, 0.5f}, {0, 0}, {160, 90}),
                                                Color::FromHex("#F2C14E"), "", 44);
  auto* offer = cell.gameObject().AddComponent<Vantor::Merge::CellToBuy>();
  offer->_cell = &cell;
  offer->_buyCellButton = buy;
  // The price text is found by the name that ButtonWithLabel gives its child, so the two must keep
  // agreeing on "Label".
  offer->_text = buy->transform().Find("Label")->gameObject().GetComponent<Engine::UI::Text>();
  offer->_closedCellImage = closed;
  return offer;
}

// Links handed to the later builders. The objects behind them belong to the runtime, so nothing
// here frees them.
struct Board {
  Vantor::Merge::CellsField* field;
  Vantor::Merge::CellBuyHandler* cellBuyHandler;
};

// Builds the open cells, the trash and the locked row, and keeps them in two lists: the open cells
// and the trash go to the field, the cells on offer to the buy handler.
Board BuildBoard() {
  Engine::GameObject* boardObject = Runtime().CreateObject("Board");
  auto* field = boardObject->AddComponent<Vantor::Merge::CellsField>();
  // The loops fix each cell's index: far row first, left to right, so row 1, column 2 is index 1 *
  // 4 + 2 = 6. Swapping the loops would renumber the board.
  for (float z : StartingRows)
    for (float x : Columns) field->_cells.emplace_back(PlaceCell(boardObject->transform(), Templates::CellTemplate, {x, 0, z}, BoardLayers::Cell));
  // The trash is added after the twelve starting cells, which gives it index 12 and leaves theirs
  // unbroken from 0 to 11.
  field->_cells.emplace_back(PlaceCell(boardObject->transform(), Templates::TrashCellTemplate, TrashPosition, BoardLayers::Cell));
  field->_raycastLayerMask = BoardLayers::PickUpMask();
  field->_moveUnitLayerMask = BoardLayers::MoveMask();
  field->_spawnUnitParticle = Templates::SpawnUnitParticle;
  field->_pickUpSound = Content::Audio::AttachSound(boardObject->transform(), "PickUpSound", PickUpClip());
  field->_dropSound = Content::Audio::AttachSound(boardObject->transform(), "DropSound", DropClip());

  auto* cellBuyHandler = Runtime().CreateObject("CellBuyHandler")->AddComponent<Vantor::Merge::CellBuyHandler>();
  cellBuyHandler->_cellsField = field;
  // Left to right again, so the leftmost extra cell is the front of _cellsToBuy.
  // BuildMergeTutorial takes that front entry as the cell it guides the player to, so this order
  // matters.
  for (float x : Columns) {
    // The LockedCell layer keeps a cell on offer apart from the open ones in raycasts.
    Cell* extra = PlaceCell(boardObject->transform(), Templates::CellTemplate, {x, 0, ExtraRow}, BoardLayers::LockedCell);
    cellBuyHandler->_cellsToBuy.emplace_back(BuildCellOffer(*extra));
  }
  return {field, cellBuyHandler};
}

// The save component lives on the loader's object, so the field's link to it is made here and not
// in BuildBoard. This therefore has to run after the board exists.
void BuildBoardLoader(const Board& board) {
  Engine::GameObject* loaderObject = Runtime().CreateObject("BoardLoader");
  auto* save = loaderObject->AddComponent<Vantor::Merge::MergeDataSave>();
  board.field->_mergeDataSave = save;
  auto* loader = loaderObject->AddComponent<Vantor::Merge::MergeSceneLoad>();
  loader->_cellsField = board.field;
  loader->_cellBuyHandler = board.cellBuyHandler;
  for (const std::string& name : Templates::WarriorTemplateNames()) loader->_mergeObjects.push_back({name});
}

// The balance itself stays in the handler. The view gets just the text and the plus sign it shows,
// while BalanceChangeLabels on the same panel is given the handler directly.
CurrencyView* BuildCurrencyView(Engine::Transform& canvas, CurrencyHandler& currency) {
  Engine::UI::Image* panel = Ui::Panel(canvas, "Currency", Ui::Place::At({0.5f, 1}, {0, -BoardLayout::TopBarRow}, {480, 120}),
                                       Color::FromHex("#1F2A44").WithAlpha(0.85f));
  // Half of the panel's height of 120, which makes its ends full half circles.
  panel->SetCornerRadius(60);
  Ui::Panel(panel->transform(), "Coin", Ui::Place::At({0, 0.5f}, {65, 0}, {80, 80}), Color::FromHex("#F2C14E"),
            Engine::UI::ImageShape::Circle);
  panel->gameObject().AddComponent<Vantor::Merge::BalanceChangeLabels>()->_currency = &currency;
  auto* view = panel->gameObject().AddComponent<CurrencyView>();
  view->_currencyText = Ui::Label(panel->transform(), "CurrencyText", Ui::Place::At({0.5f, 0.5f}, {0, 0}, {260, 110}),
                                  "0", 64, Color::FromHex("#FFF8E1"));
  view->plusImage = &Ui::Panel(panel->transform(), "PlusImage", Ui::Place::At({1, 0.5f}, {-60, 0}, {70, 70}),
                               Color::FromHex("#3DDC84"), Engine::UI::ImageShape::Plus)
                         ->gameObject();
  return view;
}

// Built on the first call and then shared by all purchase buttons, also when the scene is built
// again. It is handed out as const because a change would reach each button using it.
std::shared_ptr<const Engine::AnimatorController> PurchaseButtonController() {
  static const auto controller = [] {
    auto made = std::make_shared<Engine::AnimatorController>();
    made->AddBool(Vantor::Merge::MergeUIButton::EnabledAnimationTrigger);
    Engine::AnimatorLayer& layer = made->AddLayer("Base");
    layer.defaultState = "Enabled";
    // A usable button's icon bobs gently; an unusable one keeps still.
    Engine::ClipTrack bob{"Icon", {{0, {0, 38, 0}}, {0.5f, {0, 50, 0}}, {1, {0, 38, 0}}}, {},
                          Engine::KeyInterpolation::Smooth};
    // The clip finds its target by the child name "Icon" and begins and ends at y = 38, the height
    // at which BuildPicture places the icon. The loop therefore closes without a jump; move the
    // icon there and the keys must move too.
    layer.states.push_back(
        {"Enabled", 1.2f, true, 1.0f, std::make_shared<Engine::AnimationClip>(std::vector{bob}), {}});
    layer.states.push_back({"Disabled", 1.0f, true, 1.0f, nullptr, {}});
    // Both transitions test the same flag with opposite values, so a settled button has one state
    // to be in: false leads to Disabled, true back to Enabled.
    layer.transitions.push_back({"Enabled", "Disabled", {{Vantor::Merge::MergeUIButton::EnabledAnimationTrigger, false}}, 0.1f});
    layer.transitions.push_back({"Disabled", "Enabled", {{Vantor::Merge::MergeUIButton::EnabledAnimationTrigger, true}}, 0.1f});
    return made;
  }();
  return controller;
}

// A purchase button shows the warrior it buys; the unit-amount button a plus.
// The button greys its picture while it is locked.
Engine::UI::Image* BuildPicture(Engine::Transform& button, std::optional<WarriorType> kind) {
  if (kind) return Ui::WarriorPicture(button, *kind, {0, 38});
  Engine::UI::Image* icon = Ui::Panel(button, "Icon", Ui::Place::At({0.5f, 0.5f}, {0, 38}, {110, 110}), Color::White(),
                                      Engine::UI::ImageShape::Plus);
  // The icon covers part of the button, so it is left out of raycasts and a press on it reaches
  // the panel beneath.
  icon->SetRaycastTarget(false);
  return icon;
}

// Builds what the purchase buttons have in common and returns the component, so that the caller
// can add the links its own kind needs. ButtonKind must offer _text, _icon, _animator and
// _clickSound. The x offset counts from the bottom centre of the canvas.
template <class ButtonKind>
ButtonKind* BuildPurchaseButton(Engine::Transform& canvas, const char* name, float x, Color face,
                                std::optional<WarriorType> picture, CurrencyHandler& currency,
                                std::function<int()> priceOf) {
  Engine::UI::Image* panel = Ui::Panel(canvas, name, Ui::Place::At({0.5f, 0}, {x, BoardLayout::PurchaseRow}, {310, 200}), face);
  panel->SetCornerRadius(36);
  auto* pressable = panel->gameObject().AddComponent<Engine::UI::Button>();
  Ui::AddClickPulse(panel->gameObject());
  Engine::UI::Image* icon = BuildPicture(panel->transform(), picture);
  Engine::UI::Text* price =
      Ui::Label(panel->transform(), "Price", Ui::Place::At({0.5f, 0}, {0, 40}, {290, 76}), "", 54, Color::White());
  auto* look = panel->gameObject().AddComponent<Vantor::Merge::PriceLook>();
  look->_currency = &currency;
  // A function and not a number, so the price can be asked for again after it has changed.
  look->_price = std::move(priceOf);
  look->_label = price;
  look->_button = pressable;
  // The group sits on the icon alone, so fading it leaves the price and the button's face as they
  // are.
  look->_picture = icon->gameObject().AddComponent<Engine::UI::CanvasGroup>();
  auto* animator = panel->gameObject().AddComponent<Engine::Animator>();
  animator->SetController(PurchaseButtonController());
  auto* button = panel->gameObject().AddComponent<ButtonKind>();
  button->_text = price;
  button->_icon = icon;
  button->_animator = animator;
  button->_clickSound = Content::Audio::AttachSound(panel->transform(), "ClickSound", ClickClip());
  return button;
}

void BuildPurchaseButtons(Engine::Transform& canvas, const Board& board, CurrencyHandler& currency, CurrencyView& view) {
  auto* spawner = Runtime().CreateObject("WarriorsSpawner")->AddComponent<Vantor::Merge::WarriorsMergeSpawner>();
  spawner->_swordMan = Templates::WarriorTemplateName(WarriorType::Swordman, 1);
  spawner->_archer = Templates::WarriorTemplateName(WarriorType::Archer, 1);
  spawner->_cellsField = board.field;
  struct WarriorButton {
    const char* name;
    Vantor::Fight::TypeWarrior buys;
    WarriorType picture;
  };
  // The object names are also lookup keys: BuildMergeTutorial searches the canvas for them and
  // throws if one is absent. This array, the faces and the costs are read with the same index, so
  // their order must match.
  const std::array<WarriorButton, 2> warriorButtons{
      {{"SwordmanButton", Vantor::Fight::TypeWarrior::SwordMan, WarriorType::Swordman},
       {"ArcherButton", Vantor::Fight::TypeWarrior::Archer, WarriorType::Archer}}};
  const std::array<Color, 2> faces{Color::FromHex("#2F6DB5"), Color::FromHex("#2F7A33")};
  // The callbacks outlive this function inside PriceLook, so they capture this reference by value;
  // capturing the local by reference would leave them dangling.
  Engine::Ref<CurrencyHandler> prices = &currency;
  const std::array<std::function<int()>, 2> costs{[prices] { return prices->CurrentWarriorCost(); },
                                                  [prices] { return prices->CurrentArcherCost(); }};
  for (size_t i = 0; i < warriorButtons.size(); ++i) {
    // The two warrior buttons land at x = -350 and 0, and the unit-amount button below at 350.
    // With a width of 310 that leaves 40 between neighbours.
    auto* button = BuildPurchaseButton<Vantor::Merge::AddNewWarriorButton>(
        canvas, warriorButtons[i].name, -350.0f + 350.0f * static_cast<float>(i), faces[i],
        warriorButtons[i].picture, currency, costs[i]);
    button->_typeWarrior = warriorButtons[i].buys;
    button->_warriorsSpawner = spawner;
    button->_currencyHandler = &currency;
    button->_currencyView = &view;
  }
  // Passing no warrior kind selects the plus picture. This button works on the field directly, so
  // it gets neither the spawner nor the currency view.
  auto* amount = BuildPurchaseButton<Vantor::Merge::IncreaseWarriorsCountButton>(
      canvas, "UnitAmountButton", 350, Color::FromHex("#7E57C2"), std::nullopt, currency, costs[1]);
  amount->_cellsField = board.field;
  amount->_currencyHandler = &currency;
}

// A canvas of its own lets the screen be ordered separately from the board's interface, and the
// raycaster lets the full-size panel take presses while it is shown. The caller gets the panel to
// open, not the canvas.
ViewPanel* BuildLoadingScreen() {
  Engine::GameObject* canvas = Ui::ScreenCanvas("LoadingCanvas", Ui::LoadingScreenOrder);
  canvas->AddComponent<Engine::UI::GraphicRaycaster>();
  Engine::UI::Image* screen = Ui::Panel(canvas->transform(), "LoadingScreen", Ui::Place::Fill(),
                                        Color::FromHex("#2B3A55"), Engine::UI::ImageShape::Rectangle);
  Ui::Label(screen->transform(), "LoadingText", Ui::Place::At({0.5f, 0.45f}, {0, 0}, {800, 120}), "", 72);
  return screen->gameObject().AddComponent<ViewPanel>();
}

// The name "BattleButton" is looked up by BuildMergeTutorial, so it cannot be changed here alone.
void BuildBattleButton(Engine::Transform& canvas, const Board& board, ViewPanel& loadingScreen) {
  Engine::UI::Button* button = Ui::ButtonWithLabel(canvas, "BattleButton",
                                                   Ui::Place::At({0.5f, 0}, {0, BoardLayout::BattleRow}, {560, 130}),
                                                   Color::FromHex("#E4572E"), "", 72);
  auto* battle = button->gameObject().AddComponent<Vantor::Merge::BattleSceneLoadButton>();
  battle->_cellsField = board.field;
  battle->_loadingScreenPanel = &loadingScreen;
  // The hint hangs on the canvas and not on the button, so the button's click pulse does not move
  // it. It ignores raycasts and so never blocks a press.
  Engine::UI::Image* hint = Ui::Panel(canvas, "EmptyBoardHint", Ui::Place::At({0.5f, 0}, {0, 560}, {760, 110}),
                                      Color(0.1f, 0.12f, 0.2f, 0.85f));
  hint->SetRaycastTarget(false);
  Ui::Label(hint->transform(), "Text", Ui::Place::Fill(), "", 46, Color::FromHex("#FFF4D6"));
  battle->_emptyBoardHintPanel = hint->gameObject().AddComponent<ViewPanel>();
  Ui::AddClickPulse(button->gameObject());
}

}  // namespace

// The order carries the dependencies: templates before the cells made from them, the board before
// the loader and the buttons that link to it, the canvas before the framing that measures against
// it. The tutorial comes last because it finds the finished buttons by name and moves the currency
// handler behind itself.
void BuildMergeScene() {
  BoardLayers::Name();
  Templates::RegisterGameTemplates(Runtime().Templates());
  Engine::Camera* camera = BuildCamera();
  // A board left alone only bobs and pulses: the window may slow down until the player comes back.
  camera->gameObject().AddComponent<IdleFrameRateSetting>();
  BuildGround();
  auto* currency = Runtime().CreateObject("CurrencyHandler")->AddComponent<CurrencyHandler>();
  const Board board = BuildBoard();
  BuildBoardLoader(board);

  Engine::GameObject* canvas = Ui::ScreenCanvas("BoardCanvas", 0);
  canvas->AddComponent<Engine::UI::GraphicRaycaster>();
  FrameBoard(*camera, *canvas->GetComponent<Engine::UI::Canvas>());
  CurrencyView* view = BuildCurrencyView(canvas->transform(), *currency);
  BuildPurchaseButtons(canvas->transform(), board, *currency, *view);
  // The loading screen is an argument, so it is complete before the battle button that links to it
  // is made.
  BuildBattleButton(canvas->transform(), board, *BuildLoadingScreen());
  Content::BuildSettingsAndSound(canvas->transform());
  BuildMergeTutorial(canvas->transform(), *board.field, *board.cellBuyHandler, *view, *currency);
}

}  // namespace Content::Scenes

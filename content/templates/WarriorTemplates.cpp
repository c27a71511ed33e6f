#include "content/templates/WarriorTemplates.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "content/templates/ModelParts.h"
#include "content/templates/WarriorCombat.h"
#include "content/ui/UiFactory.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/Warrior.h"
#include "game/board/AmountView.h"
#include "game/board/MergeObject.h"
#include "game/board/StackCountLabel.h"
#include "game/shell/UILookAtCamera.h"
#include "game/shell/ViewPanel.h"

namespace Content::Templates {
namespace {

using Engine::Color;
using Engine::Vector3;

constexpr auto& Kinds = AllWarriorTypes;

// Trim of each level, from plain iron to gold: the player reads the level off the metal.
Color Trim(int level) {
  static const std::array<Color, 4> trims{Color::FromHex("#9AA3AD"), Color::FromHex("#C77C3A"),
                                          Color::FromHex("#E9EEF5"), Color::FromHex("#F2C14E")};
  return trims[static_cast<size_t>(std::clamp(level, 1, 4) - 1)];
}

const Color Skin = Color::FromHex("#F1C27D");

// The level badge's ink, its gold level figure and the cream of its count pill.
const Color BadgeInk = Color::FromHex("#1F2A44");
const Color BadgeGold = Color::FromHex("#F2C14E");
const Color BadgeCream = Color::FromHex("#FFF8E1");

// The cloth a figure wears tells its side at a glance: the player's kinds in
// their own colours, the castle's defenders all in the castle's red.
Color Uniform(WarriorType kind, WarriorSide side) {
  static const std::array<Color, 4> player{Color::FromHex("#3D7DD8"), Color::FromHex("#3E8E41"),
                                           Color::FromHex("#8D6E63"), Color::FromHex("#5C6BC0")};
  static const std::array<Color, 4> defender{Color::FromHex("#C0392B"), Color::FromHex("#962D2D"),
                                             Color::FromHex("#9C3D2E"), Color::FromHex("#B3261E")};
  return (side == WarriorSide::Player ? player : defender)[static_cast<size_t>(kind)];
}

// A figure's size in battle, where its reach and its weapon's swing are measured: higher levels stand a little taller.
float FightScale(int level) { return 1.0f + 0.08f * static_cast<float>(level - 1); }

// On the board a figure is drawn bigger than it fights, so that it reads at a
// glance: the big kinds plainly bigger, and every level a step taller than the
// one below. The battle sets the warrior's own scale back to its fight scale.
float BoardScale(WarriorType kind, int level) {
  const float kindScale = kind == WarriorType::Giant || kind == WarriorType::Elephant ? 1.3f : 1.2f;
  return kindScale * (1.0f + 0.1f * static_cast<float>(level - 1)) / FightScale(level);
}

// Where a part placed in the body stands on the kind's arm, so that the arm at rest leaves it in place.
Vector3 OnArm(WarriorType kind, Vector3 inBody) { return inBody - CombatOf(kind).pivot; }

// Each builder returns the arm the attack swings.
Engine::Transform& BuildSwordsman(Engine::Transform& body, int level, Color tunic) {
  BodyPart(body, "Torso", Shapes::Capsule(0.3f, 1.0f, 10, 3), tunic, {{0, 0.6f, 0}});
  BodyPart(body, "Head", Shapes::Sphere(0.22f, 10, 6), Skin, {{0, 1.3f, 0}});
  Part(body, "Helmet", Shapes::Cone(0.25f, 0.3f, 10), Trim(level), {{0, 1.55f, 0}});
  Engine::Transform& arm = MakeArm(body, WarriorType::Swordman);
  Part(arm, "Sword", Shapes::Box({0.08f, 0.8f, 0.04f}), Trim(level),
       {OnArm(WarriorType::Swordman, {0.42f, 0.8f, -0.15f}), {0, 0, -15}});
  if (level >= 2)
    Part(body, "Shield", Shapes::Cylinder(0.28f, 0.06f, 12), Trim(level), {{-0.36f, 0.7f, -0.1f}, {0, 0, 90}});
  if (level >= 3) Part(body, "Plume", Shapes::Sphere(0.1f, 8, 4), Color::FromHex("#D7263D"), {{0, 1.75f, 0}});
  if (level >= 4)
    Part(body, "Cape", Shapes::Box({0.55f, 0.8f, 0.05f}), Color::FromHex("#A4161A"), {{0, 0.75f, 0.3f}});
  return arm;
}

Engine::Transform& BuildArcher(Engine::Transform& body, int level, Color cloak) {
  BodyPart(body, "Torso", Shapes::Capsule(0.27f, 1.0f, 10, 3), cloak, {{0, 0.6f, 0}});
  BodyPart(body, "Head", Shapes::Sphere(0.21f, 10, 6), Skin, {{0, 1.28f, 0}});
  Part(body, "Hood", Shapes::Cone(0.26f, 0.35f, 10), cloak, {{0, 1.5f, 0.02f}});
  Engine::Transform& arm = MakeArm(body, WarriorType::Archer);
  Part(arm, "Bow", Shapes::Cylinder(0.04f, 1.1f, 6), Trim(level),
       {OnArm(WarriorType::Archer, {0.4f, 0.8f, -0.1f}), {0, 0, 8}});
  if (level >= 2)
    Part(body, "Quiver", Shapes::Cylinder(0.1f, 0.6f, 8), Color::FromHex("#7A4E2D"), {{-0.15f, 0.9f, 0.28f}, {20, 0, 0}});
  if (level >= 3) Part(body, "Belt", Shapes::Cylinder(0.31f, 0.08f, 12), Trim(level), {{0, 0.5f, 0}});
  if (level >= 4) Part(body, "Feather", Shapes::Cone(0.06f, 0.35f, 6), Trim(level), {{0.12f, 1.7f, 0}, {0, 0, -30}});
  return arm;
}

Engine::Transform& BuildGiant(Engine::Transform& body, int level, Color hide) {
  BodyPart(body, "Legs", Shapes::Box({0.7f, 0.6f, 0.45f}), Color::FromHex("#5D4037"), {{0, 0.3f, 0}});
  BodyPart(body, "Torso", Shapes::Box({1.0f, 0.9f, 0.6f}), hide, {{0, 1.05f, 0}});
  BodyPart(body, "Head", Shapes::Sphere(0.3f, 10, 6), Skin, {{0, 1.75f, 0}});
  Engine::Transform& arm = MakeArm(body, WarriorType::Giant);
  Part(arm, "Club", Shapes::Cylinder(0.12f, 1.3f, 8), Color::FromHex("#6D4C41"),
       {OnArm(WarriorType::Giant, {0.65f, 1.0f, -0.2f}), {0, 0, -25}});
  Part(body, "Belt", Shapes::Box({1.05f, 0.12f, 0.65f}), Trim(level + 1), {{0, 0.7f, 0}});
  if (level >= 2) Part(body, "Pauldron", Shapes::Sphere(0.25f, 8, 4), Trim(level + 1), {{-0.55f, 1.45f, 0}});
  if (level >= 3) Part(body, "Crown", Shapes::Cylinder(0.26f, 0.14f, 10), Trim(4), {{0, 2.05f, 0}});
  return arm;
}

Engine::Transform& BuildElephant(Engine::Transform& body, int level, Color headdress) {
  const Color grey = Color::FromHex("#9E9E9E");
  for (float x : {-0.35f, 0.35f})
    for (float z : {-0.45f, 0.45f}) BodyPart(body, "Leg", Shapes::Cylinder(0.15f, 0.6f, 8), grey, {{x, 0.3f, z}});
  BodyPart(body, "Torso", Shapes::Sphere(0.5f, 12, 8), grey, {{0, 0.95f, 0}, {}, {1.3f, 1.0f, 1.7f}});
  BodyPart(body, "Head", Shapes::Sphere(0.35f, 10, 6), grey, {{0, 1.2f, -0.85f}});
  BodyPart(body, "Headdress", Shapes::Box({0.5f, 0.12f, 0.4f}), headdress, {{0, 1.5f, -0.85f}});
  // The trunk and the tusks lash up at the enemy in front.
  Engine::Transform& arm = MakeArm(body, WarriorType::Elephant);
  BodyPart(arm, "Trunk", Shapes::Cylinder(0.09f, 0.7f, 8), grey,
           {OnArm(WarriorType::Elephant, {0, 0.8f, -1.1f}), {-15, 0, 0}});
  for (float x : {-0.18f, 0.18f})
    Part(arm, "Tusk", Shapes::Cone(0.05f, 0.35f, 6), Color::FromHex("#FFF8E1"),
         {OnArm(WarriorType::Elephant, {x, 0.95f, -1.05f}), {-110, 0, 0}});
  Part(body, "Blanket", Shapes::Box({1.1f, 0.08f, 0.9f}), Trim(level + 1), {{0, 1.45f, 0}});
  if (level >= 2) Part(body, "Howdah", Shapes::Box({0.6f, 0.4f, 0.6f}), Color::FromHex("#A4161A"), {{0, 1.7f, 0}});
  if (level >= 3) Part(body, "Roof", Shapes::Cone(0.45f, 0.4f, 8), Trim(4), {{0, 2.1f, 0}});
  return arm;
}

Vantor::Fight::Warrior* AddWarrior(Engine::GameObject& root, WarriorType kind) {
  switch (kind) {
    case WarriorType::Swordman: return root.AddComponent<Vantor::Fight::SwordMan>();
    case WarriorType::Archer: return root.AddComponent<Vantor::Fight::Archer>();
    case WarriorType::Giant: return root.AddComponent<Vantor::Fight::Giant>();
    case WarriorType::Elephant: return root.AddComponent<Vantor::Fight::Elephant>();
  }
  return nullptr;
}

// The next level of the chain: the top swordsman becomes a giant, the top archer an elephant.
std::string NextLevel(WarriorType kind, int level) {
  if (level < WarriorLevels(kind)) return WarriorTemplateName(kind, level + 1);
  if (kind == WarriorType::Swordman) return WarriorTemplateName(WarriorType::Giant, 1);
  if (kind == WarriorType::Archer) return WarriorTemplateName(WarriorType::Elephant, 1);
  return "";
}

// The badge stands at the near corner of the stack's cell, low, so it hides
// neither this warrior nor the one behind: the level in a disc, the unit count
// in a pill beside it. Its face turns towards the camera and its texts are
// turned once more so that they read the right way round. The face is the
// panel the battle hides, so nothing keeps looking for the board's camera there.
void BuildLevelBadge(Engine::Transform& root, Vantor::Merge::MergeObject& stack, float boardScale) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* holder = runtime.CreateObject("LevelBadge", &root);
  // At the same place and size on the cell whatever the figure's board scale.
  holder->transform().SetLocalPosition(Vector3{-0.5f, 0.2f, -0.78f} * (1 / boardScale));
  holder->transform().SetLocalScale(Vector3::One() * (1 / boardScale));
  Engine::GameObject* badge = runtime.CreateObject("Badge", &holder->transform());
  badge->transform().SetLocalScale(Vector3::One() * 0.01f);
  Engine::UI::RectTransform::Of(*badge).SetSizeDelta({80, 80});
  badge->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
  Engine::UI::Image* face = Ui::Panel(badge->transform(), "Panel", Ui::Place::Fill(), BadgeInk,
                                      Engine::UI::ImageShape::Circle);
  face->SetRaycastTarget(false);
  face->gameObject().AddComponent<UILookAt::UILookAtCamera>();
  face->SetColor(Trim(4).WithAlpha(1));
  Engine::UI::Image* rim = Ui::Panel(face->transform(), "Rim", Ui::Place::At({0.5f, 0.5f}, {0, 0}, {66, 66}),
                                     BadgeInk, Engine::UI::ImageShape::Circle);
  rim->SetRaycastTarget(false);
  Engine::UI::Text* level = Ui::Label(face->transform(), "Level", Ui::Place::Fill(), "", 50, BadgeGold);
  level->transform().SetLocalEulerAngles({0, 180, 0});
  // Seen from its back, the face's left is the screen's right.
  Engine::UI::Image* count = Ui::Panel(face->transform(), "Count", Ui::Place::At({0.5f, 0.5f}, {-84, 0}, {92, 56}),
                                       BadgeCream);
  count->SetCornerRadius(28);
  count->SetRaycastTarget(false);
  count->transform().SetLocalEulerAngles({0, 180, 0});
  auto* units = count->gameObject().AddComponent<Vantor::Merge::StackCountLabel>();
  units->_mergeObject = &stack;
  units->_text = Ui::Label(count->transform(), "Units", Ui::Place::Fill(), "", 40, BadgeInk);
  auto* view = badge->AddComponent<Vantor::Merge::AmountView>();
  view->_mergeObject = &stack;
  view->_panel = face->gameObject().AddComponent<ViewPanel>();
  view->_text = level;
}

Engine::Transform& BuildModel(Engine::Transform& body, WarriorType kind, int level, WarriorSide side) {
  const Color uniform = Uniform(kind, side);
  switch (kind) {
    case WarriorType::Swordman: return BuildSwordsman(body, level, uniform);
    case WarriorType::Archer: return BuildArcher(body, level, uniform);
    case WarriorType::Giant: return BuildGiant(body, level, uniform);
    case WarriorType::Elephant: break;
  }
  return BuildElephant(body, level, uniform);
}

// The models face away from their object's forward, towards the board's
// camera; in battle they turn round to walk where their object heads.
constexpr Vector3 FacingInBattle{0, 180, 0};

void BuildWarrior(Engine::GameObject& root, WarriorType kind, int level, WarriorSide side) {
  Vantor::Fight::Warrior* warrior = AddWarrior(root, kind);
  warrior->_warriorData = WarriorData::Load(WarriorDataName(kind));
  warrior->_currentLevel = level;

  Engine::GameObject* model = Engine::Runtime::Current().CreateObject("Model", &root.transform());
  Engine::GameObject* body = Engine::Runtime::Current().CreateObject("Body", &model->transform());
  body->transform().SetLocalScale(Vector3::One() * FightScale(level));
  Engine::Transform& arm = BuildModel(body->transform(), kind, level, side);
  auto* animator = model->AddComponent<Engine::Animator>();
  animator->SetController(WarriorController(kind));
  ArmForBattle(*warrior, kind, side, *model, arm);

  // A defender never stands on the board: it comes already turned for battle.
  if (side == WarriorSide::Defender) {
    model->transform().SetLocalEulerAngles(FacingInBattle);
    return;
  }
  auto* stack = root.AddComponent<Vantor::Merge::MergeObject>();
  stack->_warrior = warrior;
  stack->_warriorType = kind;
  stack->_animator = animator;
  stack->_nextLevelObject.name = NextLevel(kind, level);
  // On the board the warriors turn a little towards the player; in battle they face where they walk.
  stack->rotationInMergeScene = {0, 160, 0};
  stack->rotationInFightScene = FacingInBattle;
  const float boardScale = BoardScale(kind, level);
  root.transform().SetLocalScale(Vector3::One() * boardScale);
  BuildLevelBadge(root.transform(), *stack, boardScale);
}

}  // namespace

int WarriorLevels(WarriorType kind) {
  return kind == WarriorType::Swordman || kind == WarriorType::Archer ? 4 : 3;
}

std::string WarriorTemplateName(WarriorType kind, int level) {
  static const std::array<const char*, 4> names{"SwordMan", "Archer", "Giant", "Elephant"};
  return fmt::format("{}_{}", names[static_cast<size_t>(kind)], level);
}

std::string DefenderTemplateName(WarriorType kind, int level) { return "Defender_" + WarriorTemplateName(kind, level); }

std::string WarriorDataName(WarriorType kind) { return ToString(kind); }

std::vector<std::string> WarriorDataNames() {
  std::vector<std::string> names;
  for (WarriorType kind : Kinds) names.push_back(WarriorDataName(kind));
  return names;
}

std::vector<std::string> WarriorTemplateNames() {
  std::vector<std::string> names;
  for (WarriorType kind : Kinds)
    for (int level = 1; level <= WarriorLevels(kind); ++level) names.push_back(WarriorTemplateName(kind, level));
  return names;
}

void RegisterWarriorTemplates(Engine::TemplateLibrary& templates) {
  for (WarriorType kind : Kinds)
    for (int level = 1; level <= WarriorLevels(kind); ++level) {
      templates.Register(WarriorTemplateName(kind, level), [kind, level](Engine::GameObject& root) {
        BuildWarrior(root, kind, level, WarriorSide::Player);
      });
      templates.Register(DefenderTemplateName(kind, level), [kind, level](Engine::GameObject& root) {
        BuildWarrior(root, kind, level, WarriorSide::Defender);
      });
    }
}

}  // namespace Content::Templates

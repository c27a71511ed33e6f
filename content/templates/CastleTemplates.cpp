#include "content/templates/CastleTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "content/templates/WarriorTemplates.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/Castle.h"
#include "game/battle/CastleCollision.h"
#include "game/battle/CastleRigidbodyHandler.h"

namespace Content::Templates {
namespace {

using Engine::Color;
using Engine::Vector3;
using Vantor::Fight::Castle;

struct Garrison {
  WarriorType kind;
  int level;
};

// What makes one level's castle besides its size: its defenders (the first
// one sets their health while fewer than two are watched), the kinds whose
// wounds wound the castle, the factors of its formulas, and its colours.
struct CastleLevel {
  std::vector<Garrison> defenders;
  std::vector<WarriorType> observed;
  int maxAttackPower;
  int levelCompleteTime;
  float defendersHealthPercent;
  bool boss;
  LevelDifficulty difficulty;
  const char* roofColor;
};

constexpr WarriorType S = WarriorType::Swordman;
constexpr WarriorType A = WarriorType::Archer;
constexpr WarriorType G = WarriorType::Giant;
constexpr WarriorType E = WarriorType::Elephant;

// The first two levels watch at most one defender, so their defenders keep the
// modest health of their own level; from the third on the watched defenders
// share a part of the castle's health. A boss castle is as strong as one of
// its two bosses: with two watched, that health is a share of the board's, so
// a boss stays a step above its neighbours however far the board has grown.
// The defenders' attack is the cap: what a board's health would allow is
// always more.
const std::vector<CastleLevel>& Levels() {
  static const std::vector<CastleLevel> levels{
      {{{S, 1}, {A, 1}}, {A}, 2, 20, 0.75f, false, LevelDifficulty::Easy, "#C0392B"},
      {{{S, 1}, {S, 1}, {A, 1}}, {A}, 3, 25, 0.75f, false, LevelDifficulty::Easy, "#2E86C1"},
      {{{S, 2}, {S, 1}, {A, 1}, {A, 1}}, {A}, 4, 26, 0.35f, false, LevelDifficulty::Normal, "#7D3C98"},
      {{{S, 2}, {S, 2}, {S, 1}, {A, 2}, {A, 1}}, {S}, 5, 27, 0.4f, false, LevelDifficulty::Normal, "#1E8449"},
      {{{G, 2}, {G, 1}, {S, 2}, {A, 1}}, {G}, 9, 60, 0.75f, true, LevelDifficulty::Hard, "#17202A"},
      {{{G, 1}, {S, 2}, {S, 2}, {A, 2}, {A, 2}}, {S, A}, 8, 30, 0.5f, false, LevelDifficulty::Normal, "#B9770E"},
      {{{G, 1}, {G, 1}, {S, 3}, {A, 2}, {A, 2}, {A, 2}}, {G, A}, 6, 35, 0.55f, false, LevelDifficulty::Normal,
       "#A93226"},
      {{{E, 1}, {G, 2}, {S, 3}, {S, 3}, {A, 3}, {A, 3}}, {S, A}, 8, 25, 0.6f, false, LevelDifficulty::Hard, "#1F618D"},
      {{{E, 1}, {G, 2}, {G, 1}, {S, 3}, {S, 3}, {A, 3}, {A, 3}, {A, 3}}, {G, S, A}, 11, 30, 0.6f, false,
       LevelDifficulty::Hard, "#6C3483"},
      {{{E, 2}, {E, 1}, {G, 1}, {S, 3}, {A, 2}}, {E}, 11, 66, 0.75f, true, LevelDifficulty::Hard, "#0B0B0B"},
  };
  return levels;
}

std::string CastleName(size_t index) { return fmt::format("Castle_{:02}", index + 1); }

// The castle's measures grow with the level: width along x, depth along +z, wall height.
struct Measures {
  float width;
  float depth;
  float wallHeight;
  float towerSide;
  float towerHeight() const { return wallHeight + 1.0f; }
};

Measures MeasuresOf(size_t index) {
  const auto step = static_cast<float>(index);
  return {7.0f + 0.35f * step, 4.0f + 0.28f * step, 2.4f + 0.18f * step, 1.6f + 0.05f * step};
}

constexpr float WallThickness = 0.6f;
constexpr float BlockLength = 1.0f;
constexpr float CourseHeight = 0.6f;
// Blocks keep a hair apart, so that freed parts do not start inside each other.
constexpr float Gap = 0.03f;
constexpr float GateHalfWidth = 0.9f;
constexpr float GateHeight = 1.8f;
constexpr float MerlonSpacing = 0.9f;
constexpr Vector3 MerlonSize{0.4f, 0.45f, WallThickness};

// The model's pieces are gathered first and made top down, so that the parts
// shed first are the battlements and roofs, and the walls go last.
class CastleModel {
 public:
  CastleModel(const Measures& measures, const CastleLevel& level)
      : _measures(measures),
        _stone{Engine::Material::Create("Stone", Color::FromHex("#A39E93")),
               Engine::Material::Create("StoneDark", Color::FromHex("#8E897F"))},
        _tower(Engine::Material::Create("Tower", Color::FromHex("#857F75"))),
        _merlon(Engine::Material::Create("Battlement", Color::FromHex("#B8B3A8"))),
        _roof(Engine::Material::Create("Roof", Color::FromHex(level.roofColor))),
        _wood(Engine::Material::Create("Gate", Color::FromHex("#6D4C41"))) {
    Walls();
    Towers();
    Keep();
  }

  void Build(Engine::Transform& model) const {
    std::vector<Piece> pieces = _pieces;
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
      return a.position.y + a.size.y / 2 > b.position.y + b.size.y / 2;
    });
    Engine::Runtime& runtime = Engine::Runtime::Current();
    for (const Piece& piece : pieces) {
      Engine::GameObject* part = runtime.CreateObject(piece.name, &model);
      part->transform().SetLocalPosition(piece.position);
      part->transform().SetLocalScale(piece.size);
      auto* renderer = part->AddComponent<Engine::MeshRenderer>();
      renderer->SetSharedMesh(piece.cone ? Cone() : Cube());
      renderer->SetSharedMaterial(piece.material);
    }
  }

 private:
  struct Piece {
    const char* name;
    Vector3 position;
    Vector3 size;
    std::shared_ptr<Engine::Material> material;
    bool cone = false;
  };

  static std::shared_ptr<Engine::Mesh> Cube() {
    static const auto mesh = Engine::MeshFactory::Box();
    return mesh;
  }
  static std::shared_ptr<Engine::Mesh> Cone() {
    static const auto mesh = Engine::MeshFactory::Cone(0.5f, 1.0f, 10);
    return mesh;
  }

  void Add(const char* name, Vector3 centre, Vector3 size, std::shared_ptr<Engine::Material> material,
           bool cone = false) {
    _pieces.push_back({name, centre, size, std::move(material), cone});
  }

  // Courses of blocks filling a stretch of wall from `start` along x or z.
  void Blocks(Vector3 start, bool alongX, float length, float bottom, float top) {
    const int columns = std::max(1, static_cast<int>(std::lround(length / BlockLength)));
    const int courses = std::max(1, static_cast<int>(std::lround((top - bottom) / CourseHeight)));
    const float blockLength = length / static_cast<float>(columns);
    const float courseHeight = (top - bottom) / static_cast<float>(courses);
    for (int course = 0; course < courses; ++course) {
      for (int column = 0; column < columns; ++column) {
        const float along = (static_cast<float>(column) + 0.5f) * blockLength;
        const Vector3 offset = alongX ? Vector3{along, 0, 0} : Vector3{0, 0, along};
        const Vector3 centre = start + offset + Vector3{0, bottom + (static_cast<float>(course) + 0.5f) * courseHeight, 0};
        const Vector3 size = alongX ? Vector3{blockLength - Gap, courseHeight - Gap, WallThickness}
                                    : Vector3{WallThickness, courseHeight - Gap, blockLength - Gap};
        Add("Block", centre, size, _stone[static_cast<size_t>((course + column) % 2)]);
      }
    }
  }

  void Battlements(Vector3 start, bool alongX, float length) {
    for (float along = MerlonSpacing / 2; along < length - MerlonSize.x / 2; along += MerlonSpacing) {
      const Vector3 offset = alongX ? Vector3{along, 0, 0} : Vector3{0, 0, along};
      const Vector3 size = alongX ? MerlonSize : Vector3{MerlonSize.z, MerlonSize.y, MerlonSize.x};
      Add("Battlement", start + offset + Vector3{0, _measures.wallHeight + MerlonSize.y / 2 + Gap, 0}, size, _merlon);
    }
  }

  // A wall from one tower to the next, with its battlements.
  void Wall(Vector3 start, bool alongX, float length) {
    Blocks(start, alongX, length, 0, _measures.wallHeight);
    Battlements(start, alongX, length);
  }

  void Walls() {
    const float halfWidth = _measures.width / 2;
    const float side = _measures.towerSide;
    const float inner = halfWidth - side;
    const float frontZ = WallThickness / 2;
    // The front wall leaves the gate open below its lintel.
    Blocks({-inner, 0, frontZ}, true, inner - GateHalfWidth, 0, _measures.wallHeight);
    Blocks({GateHalfWidth, 0, frontZ}, true, inner - GateHalfWidth, 0, _measures.wallHeight);
    Blocks({-GateHalfWidth, 0, frontZ}, true, 2 * GateHalfWidth, GateHeight, _measures.wallHeight);
    Battlements({-inner, 0, frontZ}, true, 2 * inner);
    Add("Gate", {0, GateHeight / 2, frontZ}, {2 * GateHalfWidth - Gap, GateHeight - Gap, 0.25f}, _wood);
    Wall({-inner, 0, _measures.depth - WallThickness / 2}, true, 2 * inner);
    for (float x : {-halfWidth + WallThickness / 2, halfWidth - WallThickness / 2})
      Wall({x, 0, side}, false, _measures.depth - 2 * side);
  }

  // A tower of stacked courses under a pointed roof.
  void Tower(Vector3 base, float side, float height, const std::shared_ptr<Engine::Material>& stone) {
    const int courses = std::max(1, static_cast<int>(std::lround(height / (CourseHeight * 1.2f))));
    const float courseHeight = height / static_cast<float>(courses);
    for (int course = 0; course < courses; ++course)
      Add("TowerCourse", base + Vector3{0, (static_cast<float>(course) + 0.5f) * courseHeight, 0},
          {side - Gap, courseHeight - Gap, side - Gap}, stone);
    const float roofHeight = side * 0.9f;
    Add("Roof", base + Vector3{0, height + roofHeight / 2 + Gap, 0}, {side * 1.3f, roofHeight, side * 1.3f}, _roof, true);
  }

  void Towers() {
    const float side = _measures.towerSide;
    const float x = _measures.width / 2 - side / 2;
    for (float z : {side / 2, _measures.depth - side / 2})
      for (float sign : {-1.0f, 1.0f}) Tower({sign * x, 0, z}, side, _measures.towerHeight(), _tower);
  }

  // The keep stands at the back, over the walls, with a flag on its roof.
  void Keep() {
    const float side = std::min(2.2f + 0.1f * (_measures.width - 7), _measures.depth - 2 * WallThickness - 0.8f);
    const float z = _measures.depth - WallThickness - side / 2 - Gap;
    const float height = _measures.wallHeight + 1.6f;
    Tower({0, 0, z}, side, height, _stone[0]);
    const float tip = height + side * 0.9f + Gap;
    Add("FlagPole", {0, tip + 0.5f, z}, {0.08f, 1.0f, 0.08f}, _wood);
    Add("Flag", {0.3f, tip + 0.8f, z}, {0.5f, 0.35f, 0.04f}, _roof);
  }

  Measures _measures;
  std::array<std::shared_ptr<Engine::Material>, 2> _stone;
  std::shared_ptr<Engine::Material> _tower;
  std::shared_ptr<Engine::Material> _merlon;
  std::shared_ptr<Engine::Material> _roof;
  std::shared_ptr<Engine::Material> _wood;
  std::vector<Piece> _pieces;
};

// Freed parts tumble out towards the attackers, a little to either side.
void Loosen(Vantor::Fight::CastleRigidbodyHandler& handler) {
  handler._pushForce = Vantor::Fight::CastleRigidbodyHandler::PartMass;
  handler._xDirectionRange = {-1.5f, 1.5f};
  handler._zDirectionRange = {-2.5f, -0.5f};
}

// Where the i-th of `count` stands along a row `span` wide, centred on the gate.
float Spread(int i, int count, float span) {
  if (count == 1) return 0;
  return -span / 2 + span * static_cast<float>(i) / static_cast<float>(count - 1);
}

// Melee defenders stand in a line before the gate, archers between them and
// the wall, all facing the field; they wait switched on for the first enemy.
// The castle lists them in the level's order, whatever row they stand in.
void Garrisons(Castle& castle, const CastleLevel& level, const Measures& measures) {
  constexpr std::array<float, 2> RowZ{-3.2f, -1.6f};
  std::array<int, 2> rowSize{};
  for (const Garrison& garrison : level.defenders) ++rowSize[garrison.kind == A ? 1 : 0];
  std::array<int, 2> placed{};
  Engine::TemplateLibrary& templates = Engine::Runtime::Current().Templates();
  for (const Garrison& garrison : level.defenders) {
    const size_t row = garrison.kind == A ? 1 : 0;
    const float x = Spread(placed[row]++, rowSize[row], measures.width - 1.0f);
    Engine::GameObject* object =
        templates.InstantiateAsChild(DefenderTemplateName(garrison.kind, garrison.level), castle.transform());
    object->transform().SetLocalPosition({x, 0, RowZ[row]});
    object->transform().SetLocalEulerAngles({0, 180, 0});
    auto* defender = object->GetComponent<Vantor::Fight::Warrior>();
    defender->_behaviorTree->SetEnabled(true);
    defender->_navMeshAgent->SetEnabled(true);
    castle._defenders.emplace_back(defender);
  }
}

void BuildCastle(Engine::GameObject& root, size_t index) {
  const CastleLevel& level = Levels()[index];
  const Measures measures = MeasuresOf(index);
  const float height = measures.towerHeight();
  const Vector3 centre{0, height / 2, measures.depth / 2};
  const Vector3 size{measures.width, height, measures.depth};

  auto* castle = root.AddComponent<Castle>();
  root.AddComponent<Vantor::Fight::CastleTag>()->_targetType = Vantor::Fight::TypeDetectableTarget::Castle;
  // Blows and arrows land on this box; it is a trigger, so freed parts fall through it.
  auto* body = root.AddComponent<Engine::BoxCollider>();
  body->SetCenter(centre);
  body->SetSize(size);
  body->SetIsTrigger(true);
  auto* obstacle = root.AddComponent<Engine::NavMeshObstacle>();
  obstacle->SetCenter(centre);
  obstacle->SetSize(size);

  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* model = runtime.CreateObject("Model", &root.transform());
  CastleModel(measures, level).Build(model->transform());
  auto* handler = model->AddComponent<Vantor::Fight::CastleRigidbodyHandler>();
  Loosen(*handler);

  Engine::GameObject* zone = runtime.CreateObject("Zone", &root.transform());
  auto* trigger = zone->AddComponent<Engine::BoxCollider>();
  trigger->SetCenter({0, 1, measures.depth / 2});
  trigger->SetSize({measures.width + 1.2f, 2, measures.depth + 1.2f});
  trigger->SetIsTrigger(true);
  zone->AddComponent<Vantor::Fight::CastleCollision>()->_castle = castle;

  Garrisons(*castle, level, measures);
  castle->_defendersTypesToCountHealth = level.observed;
  castle->_castleRigidbodyHandler = handler;
  castle->_levelCompleteTime = level.levelCompleteTime;
  castle->_maxAttackPower = level.maxAttackPower;
  castle->_defendersHealthPercent = level.defendersHealthPercent;
  castle->_isBoss = level.boss;
  castle->_shakePerlinVector = {0.37f + 0.11f * static_cast<float>(index), 0.61f};
  castle->_analyticsData._levelDifficulty = level.difficulty;
  castle->_analyticsData._levelType = level.boss ? LevelType::Boss : LevelType::Castle;
}

}  // namespace

std::vector<std::string> CastleTemplateNames() {
  std::vector<std::string> names;
  for (size_t i = 0; i < Levels().size(); ++i) names.push_back(CastleName(i));
  return names;
}

void RegisterCastleTemplates(Engine::TemplateLibrary& templates) {
  for (size_t i = 0; i < Levels().size(); ++i)
    templates.Register(CastleName(i), [i](Engine::GameObject& root) { BuildCastle(root, i); });
}

}  // namespace Content::Templates

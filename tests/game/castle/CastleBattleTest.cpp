// The game's castles in a real fight on an arena: a fresh player's first board
// takes the first castles, which break apart and fall, and a lone swordsman
// cannot take the third. Also what every castle template is made of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/CastleTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/Castle.h"
#include "game/battle/CastleCollision.h"
#include "game/battle/CastleParametrsFormula.h"
#include "game/battle/ai/CombatTasks.h"
#include "game/board/MergeObject.h"
#include "tests/game/GameFixture.h"
#include "tests/game/battlecontent/BattleArena.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Content::Templates::CastleTemplateNames;
using Content::Templates::WarriorTemplateName;
using Vantor::Fight::Castle;
using Vantor::Fight::Warrior;

// The arena the battle scene stands on: 24 wide, from z -20 (the player's side) to +20.
constexpr Engine::Vector3 CastleSpawnPoint{0, 0, 12};

// Gives castle tests a walkable ground with the game's templates and combat tasks registered,
// which has to happen before a castle or warrior is instantiated.
class CastleArenaTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Content::Templates::RegisterGameTemplates(runtime->Templates());
    Vantor::Fight::RegisterCombatTasks(runtime->Service<Engine::Behaviour::TaskRegistry>());
    Engine::GameObject* ground = Make("Ground");
    // The ground is 1 high, so a centre at -0.5 puts its top at height 0, where castles and
    // warriors are placed.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::NavMeshSurface>()->SetSize({24, 1, 40});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({24, 1, 40});
  }

  // Levels count from 1 and the names from 0, so level 1 takes the first name. The index is not
  // checked: the level must lie between 1 and the number of names.
  Castle* PlaceCastle(int level) {
    return runtime->Templates()
        .Instantiate(CastleTemplateNames()[static_cast<size_t>(level - 1)], CastleSpawnPoint, {})
        ->GetComponent<Castle>();
  }
};

TEST_F(CastleArenaTest, EveryCastleIsABreakableTargetWithItsDefendersAndGrowsWithTheLevel) {
  const std::vector<std::string> names = CastleTemplateNames();
  // Ten castles are enough to include two bosses, levels 5 and 10.
  ASSERT_GE(names.size(), 10u);
  EXPECT_EQ(names.front(), "Castle_01");
  size_t previousParts = 0;
  size_t firstParts = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    Castle* castle = PlaceCastle(static_cast<int>(i + 1));
    Engine::GameObject& object = castle->gameObject();
    EXPECT_EQ(object.Name(), names[i]);
    ASSERT_NE(object.GetComponent<Vantor::Fight::CastleTag>(), nullptr);
    ASSERT_NE(object.GetComponent<Engine::BoxCollider>(), nullptr);
    EXPECT_NE(object.GetComponent<Engine::NavMeshObstacle>(), nullptr);
    EXPECT_NE(object.GetComponentInChildren<Vantor::Fight::CastleCollision>(), nullptr);
    const size_t parts = castle->_castleRigidbodyHandler->Rigidbodies().size();
    EXPECT_GE(parts, 60u);
    // The number of parts may stay the same from one level to the next but may not drop.
    EXPECT_GE(parts, previousParts);
    previousParts = parts;
    if (i == 0) firstParts = parts;
    // Every fifth level is a boss: index 4 is level 5.
    const bool boss = (i + 1) % 5 == 0;
    EXPECT_EQ(castle->_isBoss, boss);
    EXPECT_EQ(castle->AnalyticsData().GetLevelType(), boss ? "boss" : "castle");
    EXPECT_FALSE(castle->_defendersTypesToCountHealth.empty());
    for (const auto& defender : castle->_defenders) {
      EXPECT_EQ(defender->SelfTargetType(), Vantor::Fight::TypeDetectableTarget::Enemy);
      EXPECT_TRUE(defender->_behaviorTree->Enabled());
    }
    if (boss) {
      // The boss's health is the castle's, and it follows the board: a board
      // twice as strong meets a boss twice as strong, never a fixed figure.
      Castle* twin = PlaceCastle(static_cast<int>(i + 1));
      castle->Init(6000, 5);
      twin->Init(12000, 5);
      EXPECT_NEAR(twin->MaxHealth(), 2 * castle->MaxHealth(), 1);
      runtime->Destroy(&twin->gameObject());
    }
    // The next castle uses the same spawn point, so this one is removed and a step run before it
    // is placed.
    runtime->Destroy(&object);
    Step();
  }
  // Multiplying first keeps the half: 60 parts give 60 * 3 / 2 = 90, while 3 / 2 alone would be 1.
  EXPECT_GT(previousParts, firstParts * 3 / 2);
}

struct Stack {
  WarriorType kind;
  int level;
  int amount;
};

struct BattleCase {
  const char* name;
  int castleLevel;
  std::vector<Stack> board;
  bool playerWins;
  // The castle's parts, both sides and the castle's health when the battle
  // is decided, bit for bit: recorded before any shortcut of the simulation.
  std::uint64_t stateHash;
};

// Lets GoogleTest print the case's name instead of the bytes of the struct.
void PrintTo(const BattleCase& params, std::ostream* out) { *out << params.name; }

class CastleBattleTest : public CastleArenaTest, public ::testing::WithParamInterface<BattleCase> {
 protected:
  // The board's stacks, kept far off the field as the battle keeps them.
  std::vector<Engine::Ref<Vantor::Merge::MergeObject>> Board() {
    std::vector<Engine::Ref<Vantor::Merge::MergeObject>> board;
    float x = -100;
    for (const Stack& stack : GetParam().board) {
      // Stacks stand 3 apart, the first at x -97, all at z 300, while the arena ends at z 20. They
      // only feed the castle's formulas and take no part in the fight.
      Engine::GameObject* object =
          runtime->Templates().Instantiate(WarriorTemplateName(stack.kind, stack.level), {x += 3, 0, 300}, {});
      board.emplace_back(object->GetComponent<Vantor::Merge::MergeObject>());
    }
    return board;
  }

  // Folds the castle's parts, both sides and its health into one number. The order of mixing is
  // part of the result, so changing it, or the order of the sides passed in, invalidates the
  // recorded hashes.
  static std::uint64_t StateHash(const Castle& castle, const std::vector<Engine::Ref<Engine::Rigidbody>>& parts,
                                 std::initializer_list<const std::vector<Engine::Ref<Warrior>>*> sides) {
    StateHasher hash;
    for (const auto& part : parts) {
      // Whether the part still exists is mixed in too, so a destroyed one changes the hash instead
      // of being skipped unnoticed.
      hash.Mix(static_cast<bool>(part));
      if (part) hash.Mix(part->transform().Position()).Mix(part->transform().Rotation());
    }
    for (const auto* side : sides)
      for (const auto& warrior : *side) {
        hash.Mix(static_cast<bool>(warrior));
        if (warrior) hash.Mix(warrior->transform().Position()).Mix(warrior->CurrentHealth());
      }
    return hash.Mix(castle.CurrentHealth()).Value();
  }

  // Every unit of every stack, in a line on the player's side facing the castle, sent in as the deployment does.
  std::vector<Engine::Ref<Warrior>> Deploy() {
    // Units stand 1.5 apart from x -4 on. The first board's five units land at -4, -2.5, -1, 0.5
    // and 2.
    std::vector<Engine::Ref<Warrior>> deployed;
    float x = -4;
    for (const Stack& stack : GetParam().board) {
      for (int unit = 0; unit < stack.amount; ++unit) {
        deployed.emplace_back(BattleArena::Place(*runtime, WarriorTemplateName(stack.kind, stack.level), {x, 0, -10}, 0));
        x += 1.5f;
      }
    }
    // Runs one step with the units placed before they are switched into battle.
    Step();
    auto* outcome = Make("GameStateHandler")->AddComponent<Vantor::Fight::GameStateHandler>();
    for (auto& warrior : deployed) BattleSwitch::On(*warrior, *outcome);
    return deployed;
  }
};

TEST_P(CastleBattleTest, TheBattleEndsAsTheBoardDeserves) {
  using Formula = Vantor::Fight::CastleParametrsFormula;
  // The castle is measured against this board: its health and attack power come from the same
  // stacks that Deploy sends in as single units.
  const auto board = Board();
  Castle* castle = PlaceCastle(GetParam().castleLevel);
  castle->Init(Formula::GetCastleHealth(board, castle->LevelCompleteTime()),
               Formula::GetCastleAttackPower(board, castle->WarriorsCount(), castle->LevelFailTime(),
                                             castle->MaxAttackPower()));
  int deaths = 0;
  castle->Died.Add([&deaths] { ++deaths; });
  // Own copies of the references, taken before the fight, so that defenders and parts can still be
  // examined after the castle has fallen.
  const std::vector<Engine::Ref<Warrior>> defenders(castle->_defenders.begin(), castle->_defenders.end());
  std::vector<Engine::Ref<Engine::Rigidbody>> parts = castle->_castleRigidbodyHandler->Rigidbodies();
  Step();
  const std::vector<Engine::Ref<Warrior>> players = Deploy();

  // Runs in whole seconds until the castle falls or no player is left, at most 150. The check
  // comes between seconds, so the state hashed below is that at the end of the deciding second.
  for (int second = 0; second < 150 && castle->IsAlive() && BattleArena::Alive(players) > 0; ++second) StepSeconds(1);
  // Taken before any further step, since every step would move the state away from the recorded
  // one.
  EXPECT_EQ(StateHash(*castle, parts, {&players, &defenders}), GetParam().stateHash);
  if (!GetParam().playerWins) {
    EXPECT_EQ(BattleArena::Alive(players), 0);
    EXPECT_TRUE(castle->IsAlive());
    EXPECT_EQ(deaths, 0);
    return;
  }
  ASSERT_FALSE(castle->IsAlive()) << castle->CurrentHealth() << " left of " << castle->MaxHealth() << ", "
                                  << BattleArena::Alive(players) << " warriors alive";
  // Checked here and again at the end, so a second announcement during the collapse would show.
  EXPECT_EQ(deaths, 1);
  Step();
  EXPECT_EQ(BattleArena::Alive(defenders), 0);
  // Gives the loosened parts time to drop before they are counted.
  StepSeconds(2);
  int fallen = 0;
  // A part has fallen when physics moves it, so it is no longer kinematic, and it lies below
  // height 1. More than half must have done so.
  for (const auto& part : parts) fallen += !part->IsKinematic() && part->transform().Position().y < 1.0f ? 1 : 0;
  EXPECT_GT(fallen, static_cast<int>(parts.size()) / 2);
  EXPECT_EQ(deaths, 1);
}

// Five units in all: one level-2 swordsman, two level-1 swordsmen and two level-1 archers.
const std::vector<Stack> FirstBoard{
    {WarriorType::Swordman, 2, 1}, {WarriorType::Swordman, 1, 2}, {WarriorType::Archer, 1, 2}};

INSTANTIATE_TEST_SUITE_P(Levels, CastleBattleTest,
                         ::testing::Values(BattleCase{"first board takes level 1", 1, FirstBoard, true,
                                                      0xf51f4e98edf32cfdull},
                                           BattleCase{"first board takes level 2", 2, FirstBoard, true,
                                                      0xd3a56627a3e6f33bull},
                                           BattleCase{"a lone swordsman loses level 3", 3,
                                                      {{WarriorType::Swordman, 1, 1}}, false, 0x371d1b3819dfe273ull}),
                         ByName{});

}  // namespace
}  // namespace Testing

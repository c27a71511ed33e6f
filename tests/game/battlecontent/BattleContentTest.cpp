// The game's own warrior templates in battle: switched on as the deployment
// switches them on, the player's warriors and the castle's defenders find each
// other, walk up, strike and die on their own; and each melee weapon's swing
// really reaches an enemy standing at the kind's attack range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "content/templates/GameTemplates.h"
#include "content/templates/WarriorCombat.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Debug.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/AnimationPrefs.h"
#include "game/battle/BrokenArrow.h"
#include "game/battle/Warrior.h"
#include "game/battle/ai/CombatTasks.h"
#include "game/board/MergeObject.h"
#include "tests/game/GameFixture.h"
#include "tests/support/WorldHash.h"

namespace Testing {
namespace {

using Content::Templates::CombatOf;
using Content::Templates::DefenderTemplateName;
using Content::Templates::WarriorTemplateName;
using Vantor::Fight::Warrior;

constexpr std::array<WarriorType, 4> Kinds{WarriorType::Swordman, WarriorType::Archer, WarriorType::Giant,
                                           WarriorType::Elephant};

// The tree's enemy variable, taken the way entering the battle takes it.
struct EnemyFetch : Warrior {
  static void Into(Warrior& warrior) { (warrior.*(&EnemyFetch::FetchEnemy))(); }
};

class BattleContentTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Content::Templates::RegisterGameTemplates(runtime->Templates());
    Vantor::Fight::RegisterCombatTasks(runtime->Service<Engine::Behaviour::TaskRegistry>());
    auto* ground = Make("Ground")->AddComponent<Engine::NavMeshSurface>();
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetSize({40, 1, 40});
  }

  // A copy of `name` standing at `position` and facing `yaw`, posed as the battle
  // scene poses the board's warriors.
  Warrior* Place(const std::string& name, Engine::Vector3 position, float yaw = 0) {
    Engine::GameObject* object =
        runtime->Templates().Instantiate(name, position, Engine::Quaternion::Euler({0, yaw, 0}));
    if (auto* stack = object->GetComponent<Vantor::Merge::MergeObject>()) stack->RotateModelInFightScene();
    return object->GetComponent<Warrior>();
  }

  // What entering the battle does, short of the outcome handler.
  static void SwitchOn(Warrior& warrior) {
    warrior._spawnSound->Play();
    warrior.transform().SetLocalScale(warrior._unitFightScale);
    warrior._behaviorTree->SetEnabled(true);
    warrior._navMeshAgent->SetEnabled(true);
    EnemyFetch::Into(warrior);
  }

  static int Alive(const std::vector<Engine::Ref<Warrior>>& side) {
    int alive = 0;
    for (const auto& warrior : side) alive += warrior && warrior->IsAlive() ? 1 : 0;
    return alive;
  }
};

TEST_F(BattleContentTest, EveryTemplateWaitsWithItsTreeAndAgentOffOnItsSideWithADeathMaterial) {
  for (WarriorType kind : Kinds) {
    for (int level = 1; level <= Content::Templates::WarriorLevels(kind); ++level) {
      for (const auto& [name, side] : {std::pair{WarriorTemplateName(kind, level), Vantor::Fight::TypeDetectableTarget::Player},
                                       std::pair{DefenderTemplateName(kind, level), Vantor::Fight::TypeDetectableTarget::Enemy}}) {
        SCOPED_TRACE(name);
        Warrior* warrior = Place(name, {});
        EXPECT_FALSE(warrior->_behaviorTree->Enabled());
        EXPECT_FALSE(warrior->_navMeshAgent->Enabled());
        EXPECT_EQ(warrior->SelfTargetType(), side);
        EXPECT_TRUE(warrior->_deathMaterial.IsMaterialAbleToChanged());
        runtime->Destroy(&warrior->gameObject());
      }
    }
  }
}

TEST_F(BattleContentTest, EveryKindOfBothSidesWalksFightsAndDiesOnItsOwn) {
  Engine::LogCapture log;
  std::vector<Engine::Ref<Warrior>> players;
  std::vector<Engine::Ref<Warrior>> defenders;
  float z = -6;
  for (WarriorType kind : Kinds) {
    players.emplace_back(Place(WarriorTemplateName(kind, 1), {-8, 0, z}, 90));
    defenders.emplace_back(Place(DefenderTemplateName(kind, 1), {8, 0, z + 1}, -90));
    z += 4;
  }
  Step();
  for (auto& warrior : players) SwitchOn(*warrior);
  for (auto& warrior : defenders) SwitchOn(*warrior);

  // Half-second looks catch the broken arrows before they fade: the archers' shots land too.
  size_t brokenArrows = 0;
  for (int look = 0; look < 60; ++look) {
    StepSeconds(0.5);
    brokenArrows = std::max(brokenArrows, runtime->FindObjectsOfType<Vantor::Fight::BrokenArrow>().size());
  }
  EXPECT_GT(brokenArrows, 0u);
  EXPECT_LT(Alive(players), static_cast<int>(Kinds.size()));
  EXPECT_LT(Alive(defenders), static_cast<int>(Kinds.size()));
  EXPECT_TRUE(Alive(players) == 0 || Alive(defenders) == 0) << Alive(players) << " against " << Alive(defenders);
  std::vector<std::string> unexpected;
  for (const std::string& line : log.Lines())
    if (line != "Attack") unexpected.push_back(line);
  EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
}

// A seeded battle of every kind and several levels on both sides ends in the
// state recorded once: where every warrior, weapon, arrow and leftover stands.
TEST_F(BattleContentTest, ASeededBattleEndsInTheRecordedState) {
  std::vector<Warrior*> fighters;
  float z = -9;
  for (WarriorType kind : Kinds) {
    for (int level = 1; level <= 2; ++level) {
      fighters.push_back(Place(WarriorTemplateName(kind, level), {-7, 0, z}, 90));
      fighters.push_back(Place(DefenderTemplateName(kind, level), {7, 0, z + 1}, -90));
      z += 2.5f;
    }
  }
  Step();
  for (Warrior* warrior : fighters) SwitchOn(*warrior);
  StepSeconds(12);
  EXPECT_EQ(Testing::HashWorld(*runtime), 11412729466638692201u);
}

// Only the player's side goes for the castle, and only once no defender is in reach.
enum class Quarry { Nothing, Castle, Defender };

struct CastleCase {
  const char* name;
  std::string templateName;
  bool defenderNearby;
  Quarry quarry;
};

void PrintTo(const CastleCase& params, std::ostream* out) { *out << params.name; }

class CastleHuntTest : public BattleContentTest, public ::testing::WithParamInterface<CastleCase> {};

TEST_P(CastleHuntTest, TheCastleIsHuntedOnlyByThePlayersSideAndOnlyWithNoDefenderAround) {
  Warrior* warrior = Place(GetParam().templateName, {-6, 0, 0}, 90);
  Engine::GameObject* castle = Make("Castle");
  castle->transform().SetPosition({6, 0, 0});
  castle->AddComponent<Engine::SphereCollider>()->SetRadius(1.0f);
  castle->AddComponent<Vantor::Fight::CastleTag>()->_targetType = Vantor::Fight::TypeDetectableTarget::Castle;
  Warrior* defender = nullptr;
  if (GetParam().defenderNearby) {
    // Standing still and taking no damage, it stays the enemy for the whole test.
    defender = Place(DefenderTemplateName(WarriorType::Swordman, 1), {-6, 0, 6});
    defender->_isBoss = true;
  }
  Step();
  SwitchOn(*warrior);
  StepSeconds(10);

  Engine::GameObject* enemy = warrior->Enemy()->Value().Get();
  const float toCastle = Engine::Vector3::Distance(warrior->transform().Position(), castle->transform().Position());
  const float reach = CombatOf(warrior->GetWarriorType()).attackRange;
  switch (GetParam().quarry) {
    case Quarry::Castle:
      EXPECT_EQ(enemy, castle);
      EXPECT_LE(toCastle, reach);
      break;
    case Quarry::Defender:
      EXPECT_EQ(enemy, &defender->gameObject());
      EXPECT_LE(Engine::Vector3::Distance(warrior->transform().Position(), defender->transform().Position()), reach);
      break;
    case Quarry::Nothing:
      EXPECT_EQ(enemy, nullptr);
      EXPECT_GT(toCastle, 10.0f);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CastleHuntTest,
    ::testing::Values(CastleCase{"Player", WarriorTemplateName(WarriorType::Swordman, 1), false, Quarry::Castle},
                      CastleCase{"PlayerBesideADefender", WarriorTemplateName(WarriorType::Swordman, 1), true,
                                 Quarry::Defender},
                      CastleCase{"Defender", DefenderTemplateName(WarriorType::Swordman, 1), false, Quarry::Nothing}),
    [](const auto& param) { return std::string(param.param.name); });

class MeleeReachTest : public BattleContentTest, public ::testing::WithParamInterface<WarriorType> {};

TEST_P(MeleeReachTest, TheSwingTouchesAnEnemyStandingAtTheAttackRange) {
  auto& attacker = dynamic_cast<Vantor::Fight::MeleeWarrior&>(*Place(WarriorTemplateName(GetParam(), 1), {}));
  Place(DefenderTemplateName(WarriorType::Swordman, 1), {0, 0, CombatOf(GetParam()).attackRange});
  Step(5);
  ASSERT_EQ(attacker._weapon->Target(), nullptr) << "the weapon at rest already touches";

  attacker.GetAnimator()->Play(Vantor::Fight::AnimationPrefs::Attack);
  StepSeconds(CombatOf(GetParam()).swingLength);
  ASSERT_NE(attacker._weapon->Target(), nullptr);
  EXPECT_EQ(attacker._weapon->Target()->GetComponent<Warrior>()->SelfTargetType(),
            Vantor::Fight::TypeDetectableTarget::Enemy);
}

INSTANTIATE_TEST_SUITE_P(MeleeKinds, MeleeReachTest,
                         ::testing::Values(WarriorType::Swordman, WarriorType::Giant, WarriorType::Elephant),
                         [](const auto& param) { return std::string(ToString(param.param)); });

}  // namespace
}  // namespace Testing

// The game's own warrior templates in battle: switched on as the deployment
// switches them on, the player's warriors and the castle's defenders find each
// other, walk up, strike and die on their own; and each melee weapon's swing
// really reaches an enemy standing at the kind's attack range.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "content/templates/GameTemplates.h"
#include "content/templates/WarriorCombat.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Debug.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/AnimationPrefs.h"
#include "game/battle/BrokenArrow.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/Warrior.h"
#include "game/battle/ai/CombatTasks.h"
#include "tests/game/GameFixture.h"
#include "tests/game/battlecontent/BattleArena.h"
#include "tests/support/WorldHash.h"

namespace Testing {
namespace {

using Content::Templates::CombatOf;
using Content::Templates::DefenderTemplateName;
using Content::Templates::WarriorTemplateName;
using Vantor::Fight::Warrior;

// Places warriors from the registered templates on a flat navigable ground, switches them on and
// checks how they look, fight, choose targets and die. Most setups follow one order: place the
// warriors, run a frame, switch them on, then step through time. Some tests skip the switch to
// look at a template as it was instantiated or to play a single swing. The long battles are judged
// by who survives, what was logged and a hash of the final world, the shorter ones by the enemy a
// warrior holds.
constexpr auto Kinds = BattleArena::Kinds;

class BattleContentTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Templates and combat tasks are both looked up by name, so they are registered before a test
    // places its first warrior.
    Content::Templates::RegisterGameTemplates(runtime->Templates());
    Vantor::Fight::RegisterCombatTasks(runtime->Service<Engine::Behaviour::TaskRegistry>());
    auto* ground = Make("Ground")->AddComponent<Engine::NavMeshSurface>();
    // The slab is 1 high and centred at -0.5, which puts its top at height 0, where the warriors
    // are placed. Its size of 40 covers -20 to 20 along x and z, so placements must stay inside
    // that.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetSize({40, 1, 40});
    gameStateHandler = Make("GameStateHandler")->AddComponent<Vantor::Fight::GameStateHandler>();
  }

  Warrior* Place(const std::string& name, Engine::Vector3 position, float yaw = 0) {
    return BattleArena::Place(*runtime, name, position, yaw);
  }
  // The handler matters only to the player's side, which enters through `Init`; a defender just
  // gets its tree and agent enabled.
  void SwitchOn(Warrior& warrior) { BattleSwitch::On(warrior, *gameStateHandler); }
  static int Alive(const std::vector<Engine::Ref<Warrior>>& side) { return BattleArena::Alive(side); }

  Vantor::Fight::GameStateHandler* gameStateHandler = nullptr;
};

TEST_F(BattleContentTest, EveryTemplateWaitsWithItsTreeAndAgentOffOnItsSideWithADeathMaterial) {
  for (WarriorType kind : Kinds) {
    for (int level = 1; level <= Content::Templates::WarriorLevels(kind); ++level) {
      for (const auto& [name, side] : {std::pair{WarriorTemplateName(kind, level), Vantor::Fight::TypeDetectableTarget::Player},
                                       std::pair{DefenderTemplateName(kind, level), Vantor::Fight::TypeDetectableTarget::Enemy}}) {
        SCOPED_TRACE(name);
        Warrior* warrior = Place(name, {});
        // No frame has run since the copy was placed, so these checks see the state the template
        // itself gives.
        EXPECT_FALSE(warrior->_behaviorTree->Enabled());
        EXPECT_FALSE(warrior->_navMeshAgent->Enabled());
        EXPECT_EQ(warrior->SelfTargetType(), side);
        EXPECT_TRUE(warrior->_deathMaterial.IsMaterialAbleToChanged());
        runtime->Destroy(&warrior->gameObject());
      }
    }
  }
}

// A player tells the sides apart by their clothes: every defender wears a colour no warrior of the player's wears.
TEST_F(BattleContentTest, EveryDefenderWearsAColourNoneOfThePlayersWarriorsWears) {
  // Reads the registered template directly, so no warrior has to be placed to learn its colours.
  const auto bodyColours = [this](const std::string& name) {
    std::vector<Engine::Color> colours;
    for (const auto* renderer : runtime->Templates().Dormant(name)->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
      colours.push_back(renderer->SharedMaterial()->Color());
    return colours;
  };
  // Filled from all kinds and levels before the first defender is checked, so each defender is
  // compared with the player's whole range and not just with its own counterpart.
  std::vector<Engine::Color> players;
  for (WarriorType kind : Kinds)
    for (int level = 1; level <= Content::Templates::WarriorLevels(kind); ++level)
      for (const Engine::Color& colour : bodyColours(WarriorTemplateName(kind, level))) players.push_back(colour);
  for (WarriorType kind : Kinds)
    for (int level = 1; level <= Content::Templates::WarriorLevels(kind); ++level) {
      const auto own = bodyColours(DefenderTemplateName(kind, level));
      // One colour of its own is enough; the rest may be shared. A defender without any skinned
      // renderer also fails, because `any_of` is false on an empty list.
      EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&players](const Engine::Color& colour) {
        return std::find(players.begin(), players.end(), colour) == players.end();
      })) << DefenderTemplateName(kind, level);
    }
}

// Copies of a template look alike, so their parts may share a look; a copy
// that dies or has a part recoloured changes its own look and no other's.
TEST_F(BattleContentTest, ACopyThatDiesOrIsRecolouredLeavesTheOtherCopiesLooksAlone) {
  // Lists the colours in renderer and material order, so two copies compare equal only if they
  // match part by part.
  const auto looks = [](const Warrior& warrior) {
    std::vector<Engine::Color> colours;
    for (const auto* renderer : warrior.gameObject().GetComponentsInChildren<Engine::Renderer>(true))
      for (const auto& material : renderer->SharedMaterials()) colours.push_back(material->Color());
    return colours;
  };
  for (WarriorType kind : Kinds) {
    SCOPED_TRACE(WarriorTemplateName(kind, 2));
    Warrior* changed = Place(WarriorTemplateName(kind, 2), {-2, 0, 0});
    Warrior* other = Place(WarriorTemplateName(kind, 2), {2, 0, 0});
    const std::vector<Engine::Color> before = looks(*other);
    // Both copies must start out alike, or comparing them with `before` later would say nothing
    // about sharing.
    ASSERT_EQ(looks(*changed), before);
    // Goes through `Material()`, not the shared list that `looks` reads, because this colour is
    // meant for one copy only.
    changed->gameObject().GetComponentInChildren<Engine::MeshRenderer>(true)->Material()->SetColor(Engine::Color(0, 1, 0));
    changed->_deathMaterial.SetDieMaterial();
    EXPECT_NE(looks(*changed), before);
    // Checked after both the recolouring and the death material, so a leak from either one into
    // the other copy fails here.
    EXPECT_EQ(looks(*other), before);
    runtime->Destroy(&changed->gameObject());
    runtime->Destroy(&other->gameObject());
  }
}

TEST_F(BattleContentTest, EveryKindOfBothSidesWalksFightsAndDiesOnItsOwn) {
  Engine::LogCapture log;
  // Held as references because warriors vanish during the battle; `Alive` tests each reference
  // before asking it anything.
  std::vector<Engine::Ref<Warrior>> players;
  std::vector<Engine::Ref<Warrior>> defenders;
  float z = -6;
  for (WarriorType kind : Kinds) {
    players.emplace_back(Place(WarriorTemplateName(kind, 1), {-8, 0, z}, 90));
    // With four kinds the rows lie at z = -6, -2, 2 and 6. Each defender is shifted by 1, so
    // opponents do not face each other exactly in line.
    defenders.emplace_back(Place(DefenderTemplateName(kind, 1), {8, 0, z + 1}, -90));
    z += 4;
  }
  // One frame passes before the switch, in the same order as the real battle, where the scene has
  // started first.
  Step();
  for (auto& warrior : players) SwitchOn(*warrior);
  for (auto& warrior : defenders) SwitchOn(*warrior);

  // Half-second looks catch the broken arrows before they fade: the archers' shots land too.
  size_t brokenArrows = 0;
  // Sixty looks of half a second make a battle of 30 seconds. The highest count is kept because
  // the arrows seen at one look may be gone at the next.
  for (int look = 0; look < 60; ++look) {
    StepSeconds(0.5);
    brokenArrows = std::max(brokenArrows, runtime->FindObjectsOfType<Vantor::Fight::BrokenArrow>().size());
  }
  EXPECT_GT(brokenArrows, 0u);
  // Each side must have lost someone, so a battle won without a loss fails even though one side is
  // wiped out.
  EXPECT_LT(Alive(players), static_cast<int>(Kinds.size()));
  EXPECT_LT(Alive(defenders), static_cast<int>(Kinds.size()));
  EXPECT_TRUE(Alive(players) == 0 || Alive(defenders) == 0) << Alive(players) << " against " << Alive(defenders);
  std::vector<std::string> unexpected;
  // The line "Attack" is expected in a fight. Anything else is collected first, so that a failure
  // prints the whole list at once.
  for (const std::string& line : log.Lines())
    if (line != "Attack") unexpected.push_back(line);
  EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
}

// A seeded battle of every kind and several levels on both sides ends in the
// state recorded once: where every warrior, weapon, arrow and leftover stands.
TEST_F(BattleContentTest, ASeededBattleEndsInTheRecordedState) {
  // Plain pointers are enough here, since they are not followed again once the fighting has begun.
  std::vector<Warrior*> fighters;
  float z = -9;
  // Eight rows, 2.5 apart, run from z = -9 to 8.5 and the defenders' from -8 to 9.5, well within
  // the ground.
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
  // The number stands for this exact setup. Changing the placement order, the positions, the 12
  // seconds or the fighting itself can alter it, so a change that is meant to keep the behaviour
  // must leave it as it is.
  EXPECT_EQ(Testing::HashWorld(*runtime), 16886000954128246946u);
}

// Only the player's side goes for the castle, and only once no defender is in reach.
enum class Quarry { Nothing, Castle, Defender };

struct CastleCase {
  const char* name;
  std::string templateName;
  bool defenderNearby;
  Quarry quarry;
};

// GoogleTest finds this by argument lookup and prints the case's name in messages instead of its
// raw bytes.
void PrintTo(const CastleCase& params, std::ostream* out) { *out << params.name; }

class CastleHuntTest : public BattleContentTest, public ::testing::WithParamInterface<CastleCase> {};

TEST_P(CastleHuntTest, TheCastleIsHuntedOnlyByThePlayersSideAndOnlyWithNoDefenderAround) {
  // The warrior starts 12 from the castle. The case that hunts nothing demands more than 10 at the
  // end, so a warrior that walks towards the castle fails it.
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
  // Only the tested warrior is switched on; the defender beside it keeps its tree and agent off.
  SwitchOn(*warrior);
  StepSeconds(10);

  // Read from the tree: a defender never enters the battle, so it holds no enemy variable of its own.
  const auto enemyVariable =
      warrior->BehaviorTree()->GetVariable<Engine::Ref<Engine::GameObject>>(std::string(Warrior::EnemyTransform));
  Engine::GameObject* enemy = enemyVariable->Value().Get();
  const float toCastle = Engine::Vector3::Distance(warrior->transform().Position(), castle->transform().Position());
  // Taken from the combat data of the warrior's kind, so the check follows when that range is
  // retuned.
  const float reach = CombatOf(warrior->GetWarriorType()).attackRange;
  // Each branch checks the held enemy and the distance together, because choosing a target does
  // not yet prove that the warrior walked to it.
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

// The case names become part of the test names, so they must consist of letters, digits or
// underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Sides, CastleHuntTest,
    ::testing::Values(CastleCase{"Player", WarriorTemplateName(WarriorType::Swordman, 1), false, Quarry::Castle},
                      CastleCase{"PlayerBesideADefender", WarriorTemplateName(WarriorType::Swordman, 1), true,
                                 Quarry::Defender},
                      CastleCase{"Defender", DefenderTemplateName(WarriorType::Swordman, 1), false, Quarry::Nothing}),
    [](const auto& param) { return std::string(param.param.name); });

// The enemy dies while the attack on it runs: the strike or the arrow lands on
// nothing, the dead one takes no more damage, and the warrior goes for the next enemy.
class TargetDiesMidAttackTest : public BattleContentTest, public ::testing::WithParamInterface<WarriorType> {};

TEST_P(TargetDiesMidAttackTest, TheWarriorTurnsToTheNextEnemyAndTheDeadOneTakesNoMoreDamage) {
  Engine::LogCapture log;
  Warrior* attacker = Place(WarriorTemplateName(GetParam(), 1), {-10, 0, 0}, 90);
  Engine::Ref<Warrior> first = Place(DefenderTemplateName(WarriorType::Swordman, 1), {0, 0, 0}, -90);
  // From the attacker at x = -10 the first enemy is 10 away and this one about 11.7, so the first
  // is chosen while it lives.
  Engine::Ref<Warrior> next = Place(DefenderTemplateName(WarriorType::Swordman, 1), {0, 0, 6}, -90);
  int blowsAfterDeath = 0, blowsOnTheNext = 0;
  // Counts a blow only if the enemy is already dead when the event is raised.
  first->WarriorDamaged.Add([&](int) { blowsAfterDeath += first->IsAlive() ? 0 : 1; });
  next->WarriorDamaged.Add([&](int) { ++blowsOnTheNext; });
  Step();
  SwitchOn(*attacker);

  // Waits for the attack clip for up to 600 frames. The loop also ends when the frames run out, so
  // the assertion after it repeats the condition.
  for (int frame = 0; frame < 600 && !attacker->GetAnimator()->GetCurrentStateInfo(0).IsName(Vantor::Fight::AnimationPrefs::Attack); ++frame)
    Step();
  ASSERT_TRUE(attacker->GetAnimator()->GetCurrentStateInfo(0).IsName(Vantor::Fight::AnimationPrefs::Attack));
  // Makes sure the interrupted attack is aimed at the enemy about to die; otherwise the rest would
  // test nothing.
  ASSERT_EQ(attacker->Enemy()->Value().Get(), &first->gameObject());
  StepSeconds(0.1);  // the clip runs, short of its strike or release
  // Damage equal to the remaining health kills in one blow, whatever health the template gives.
  first->TakeDamageWithAnimation(first->CurrentHealth());
  bool wentForTheNext = false;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    // Remembers a single sighting, since the held enemy may change again later. The reference is
    // tested first because the second enemy may itself be gone by then.
    wentForTheNext = wentForTheNext || (next && attacker->Enemy()->Value().Get() == &next->gameObject());
  }

  EXPECT_FALSE(first) << "the dead enemy sank and went";
  EXPECT_EQ(blowsAfterDeath, 0);
  EXPECT_TRUE(wentForTheNext);
  EXPECT_GT(blowsOnTheNext, 0);
  std::vector<std::string> unexpected;
  for (const std::string& line : log.Lines())
    if (line != "Attack") unexpected.push_back(line);
  EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
}

// One kind that strikes with a weapon in hand and one that shoots, as the blow and the arrow lose
// their target in different ways.
INSTANTIATE_TEST_SUITE_P(MeleeAndArcher, TargetDiesMidAttackTest,
                         ::testing::Values(WarriorType::Swordman, WarriorType::Archer),
                         [](const auto& param) { return std::string(ToString(param.param)); });

class MeleeReachTest : public BattleContentTest, public ::testing::WithParamInterface<WarriorType> {};

TEST_P(MeleeReachTest, TheSwingTouchesAnEnemyStandingAtTheAttackRange) {
  // The cast to a reference throws if the template's warrior is not a `MeleeWarrior`, so only
  // melee kinds belong in this suite.
  auto& attacker = dynamic_cast<Vantor::Fight::MeleeWarrior&>(*Place(WarriorTemplateName(GetParam(), 1), {}));
  // The attacker stands at the origin with a yaw of 0, facing along z, so the enemy is straight
  // ahead at exactly the attack range.
  Place(DefenderTemplateName(WarriorType::Swordman, 1), {0, 0, CombatOf(GetParam()).attackRange});
  Step(5);
  // Without this a weapon that touches the enemy even at rest would pass the check after the
  // swing.
  ASSERT_EQ(attacker._weapon->Target(), nullptr) << "the weapon at rest already touches";

  // The clip is played directly and neither warrior is switched on, so no tree can walk the
  // attacker closer and only the swing's reach is tested.
  attacker.GetAnimator()->Play(Vantor::Fight::AnimationPrefs::Attack);
  StepSeconds(CombatOf(GetParam()).swingLength);
  ASSERT_NE(attacker._weapon->Target(), nullptr);
  // Confirms that the weapon touched the defender and not a warrior of the attacker's own side.
  EXPECT_EQ(attacker._weapon->Target()->GetComponent<Warrior>()->SelfTargetType(),
            Vantor::Fight::TypeDetectableTarget::Enemy);
}

INSTANTIATE_TEST_SUITE_P(MeleeKinds, MeleeReachTest,
                         ::testing::Values(WarriorType::Swordman, WarriorType::Giant, WarriorType::Elephant),
                         [](const auto& param) { return std::string(ToString(param.param)); });

}  // namespace
}  // namespace Testing

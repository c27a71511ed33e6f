// A side's roster holds a marker while it is enabled on an active object, and
// the target search looks only at what the roster holds.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "game/battle/SideRoster.h"
#include "game/battle/ai/FindTargetsBehavior.h"
#include "tests/game/battle/ai/CombatArena.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Vantor::Fight::EnemyTag;
using Vantor::Fight::SideRoster;
using Vantor::Fight::TypeDetectableTarget;

// Applies one change to an enemy's marker or its object, lets a frame pass and then checks the
// result from two sides: the roster's own member count, and which of two enemies the search
// returns. Each row pairs the change with whether the marker should still be listed. Both tests
// run for every row, so the roster and the search are held to the same answer.
struct MarkerChange {
  const char* name;
  std::function<void(Engine::Runtime&, Engine::GameObject&, EnemyTag&)> apply;
  bool listed;
};

// The change is made through the fixture, so both tests see it at the same moment: applied, with
// one frame run since.
class SideRosterTest : public CombatArena, public ::testing::WithParamInterface<MarkerChange> {
 protected:
  // The enemy the change is made to, after a frame for destruction to take effect.
  Vantor::Fight::Warrior* ChangedEnemy(Engine::Vector3 position) {
    Vantor::Fight::Warrior* enemy = Combatant("Changed", position, TypeDetectableTarget::Enemy);
    // The marker is dereferenced unchecked, so this relies on a combatant of the enemy side
    // carrying an `EnemyTag`.
    GetParam().apply(*runtime, enemy->gameObject(), *enemy->GetComponent<EnemyTag>());
    Step();
    // After the row that destroys the object this pointer must not be followed; callers may use it
    // only when the row says the marker is listed.
    return enemy;
  }
};

TEST_P(SideRosterTest, AMarkerIsListedWhileEnabledOnAnActiveObject) {
  ChangedEnemy({3, 0, 0});
  // This test creates no other enemy, so the count is exactly 1 or 0. A marker entered twice by
  // disabling and enabling it would give 2 and fail.
  EXPECT_EQ(SideRoster<EnemyTag>::Current().Members().size(), GetParam().listed ? 1u : 0u);
}

TEST_P(SideRosterTest, TheSearchFindsTheNearerOfTwoEnemiesOnlyWhileItIsListed) {
  Vantor::Fight::Warrior* searcher = Combatant("Searcher", Engine::Vector3::Zero(), TypeDetectableTarget::Player);
  // Stays listed in every row, so the search always has something to find and the result tells
  // which enemy it saw.
  Vantor::Fight::Warrior* farther = Combatant("Farther", {0, 0, 5}, TypeDetectableTarget::Enemy);
  Vantor::Fight::Warrior* nearer = ChangedEnemy({3, 0, 0});
  Engine::Physics::SyncTransforms();

  Engine::Transform* found = nullptr;
  ASSERT_TRUE(Vantor::Fight::FindTargetsBehavior::MakeDetector(TypeDetectableTarget::Enemy)
                  ->TryGetNearbyTarget(searcher->transform(), 10, found));
  // Both stand within the radius of 10. A listed marker at 3 beats the one at 5; once it is off
  // the roster, the one at 5 is the answer. The conditional also keeps a destroyed warrior from
  // being followed.
  EXPECT_EQ(found, GetParam().listed ? &nearer->transform() : &farther->transform());
}

// The first row changes nothing and serves as the baseline. The pairs that switch off and on again
// check that a marker returns to the roster, not merely that it leaves.
INSTANTIATE_TEST_SUITE_P(
    Changes, SideRosterTest,
    ::testing::Values(
        MarkerChange{"enabled on an active object", [](auto&, auto&, auto&) {}, true},
        MarkerChange{"disabled", [](auto&, auto&, EnemyTag& marker) { marker.SetEnabled(false); }, false},
        MarkerChange{"enabled again",
                     [](auto&, auto&, EnemyTag& marker) {
                       marker.SetEnabled(false);
                       marker.SetEnabled(true);
                     },
                     true},
        MarkerChange{"on a deactivated object",
                     [](auto&, Engine::GameObject& object, auto&) { object.SetActive(false); }, false},
        MarkerChange{"on an object active again",
                     [](auto&, Engine::GameObject& object, auto&) {
                       object.SetActive(false);
                       object.SetActive(true);
                     },
                     true},
        MarkerChange{"destroyed",
                     [](Engine::Runtime& runtime, auto&, EnemyTag& marker) { runtime.Destroy(&marker); }, false},
        MarkerChange{"on a destroyed object",
                     [](Engine::Runtime& runtime, Engine::GameObject& object, auto&) { runtime.Destroy(&object); },
                     false}),
    ByName{});

}  // namespace
}  // namespace Testing

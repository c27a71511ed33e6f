// The target search: nearest first, ties to the first listed, and only
// living combatants of the hunted side other than the searcher.
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/physics/Physics.h"
#include "game/battle/ai/FindTargetsBehavior.h"
#include "tests/game/battle/ai/CombatArena.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Vantor::Fight::TypeDetectableTarget;
// Puts a searcher at the origin, surrounds it with the candidates of one case and asks the
// detector made for the hunted side for a target within the radius. The answer is compared by
// transform with the candidate that the case names by its index, so listing order matters both for
// ties and for the expected result. A separate test covers the detector factory's refusal of an
// unknown side.
constexpr float SearchRadius = 10.0f;
// Lies outside the valid indices, so it must be compared before `expected` is used to index the
// candidates.
constexpr int Nobody = -1;

// The defaults describe a living enemy, so a case writes out a side or a death only where it
// differs.
struct Candidate {
  Engine::Vector3 position;
  TypeDetectableTarget side = TypeDetectableTarget::Enemy;
  bool alive = true;
};

struct SearchCase {
  const char* name;
  TypeDetectableTarget searcherSide;
  TypeDetectableTarget hunted;
  std::vector<Candidate> candidates;  // in the order they enter the world
  int expected;                       // index into candidates
};

class DetectorTargetTest : public CombatArena, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(DetectorTargetTest, ChoosesTheExpectedCandidate) {
  const SearchCase& search = GetParam();
  Vantor::Fight::Warrior* searcher = Combatant("Searcher", Engine::Vector3::Zero(), search.searcherSide);
  std::vector<Engine::Transform*> candidates;
  // Creation follows the listed order, which keeps index i the same in the case and in
  // `candidates` and lets the tie case mean something.
  for (size_t i = 0; i < search.candidates.size(); ++i) {
    const Candidate& candidate = search.candidates[i];
    const std::string name = "Candidate" + std::to_string(i);
    // A castle takes its own helper and ignores `alive`; a dead combatant is one created with 0 in
    // place of 100.
    candidates.push_back(candidate.side == TypeDetectableTarget::Castle
                             ? &CastleStandIn(candidate.position)->transform()
                             : &Combatant(name, candidate.position, candidate.side, candidate.alive ? 100 : 0)->transform());
  }
  // No frame runs in this test, so the new positions are handed to physics here, before the
  // search.
  Engine::Physics::SyncTransforms();

  // Starts out as a non-null transform, so a search that finds nobody passes only if it writes
  // null itself.
  Engine::Transform* found = &searcher->transform();
  const bool any = Vantor::Fight::FindTargetsBehavior::MakeDetector(search.hunted)
                       ->TryGetNearbyTarget(searcher->transform(), SearchRadius, found);

  EXPECT_EQ(any, search.expected != Nobody);
  EXPECT_EQ(found, search.expected == Nobody ? nullptr : candidates[search.expected]);
}

constexpr auto Player = TypeDetectableTarget::Player;
constexpr auto Enemy = TypeDetectableTarget::Enemy;
constexpr auto Castle = TypeDetectableTarget::Castle;

// In the first case the distances are 5, 3 and 3, so index 1 beats index 2 by order alone. In the
// last, the hunted player stands at 12, beyond the radius of 10, and the one at 3 is on the wrong
// side.
INSTANTIATE_TEST_SUITE_P(
    Search, DetectorTargetTest,
    ::testing::Values(
        SearchCase{"of equally near ones the first listed wins", Player, Enemy,
                   {{{5, 0, 0}}, {{0, 0, 3}}, {{-3, 0, 0}}}, 1},
        SearchCase{"a dead warrior nearer than a living one is skipped", Player, Enemy,
                   {{{2, 0, 0}, Enemy, false}, {{0, 0, 4}}}, 1},
        SearchCase{"a nearer warrior of the own side is skipped", Player, Enemy,
                   {{{1, 0, 0}, Player}, {{0, 0, 4}}}, 1},
        SearchCase{"the searcher never finds itself", Enemy, Enemy, {{{4, 0, 0}}}, 0},
        SearchCase{"a castle without a warrior is found", Player, Castle,
                   {{{2, 0, 0}}, {{6, 0, 0}, Castle}}, 1},
        SearchCase{"the hunted side beyond the radius is not found", Enemy, Player,
                   {{{12, 0, 0}, Player}, {{3, 0, 0}}}, Nobody}),
    ByName{});

TEST(DetectorKindTest, ATargetTypeOutsideTheThreeSidesIsRefused) {
  EXPECT_THROW(Vantor::Fight::FindTargetsBehavior::MakeDetector(static_cast<TypeDetectableTarget>(3)),
               Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Testing

// The castle's trigger zone makes defenders standing in it swing while the
// castle stands and cheer once it has fallen; the player's warriors are left alone.
#include <gtest/gtest.h>

#include "CastleFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/CastleCollision.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Vantor::Fight::TypeDetectableTarget;

// Counts the reactions the zone asks of whoever stands in it.
class Bystander : public Engine::Component, public Vantor::Fight::IAttackable {
 public:
  // Stays alive throughout, so the zone has no reason to pass it over as dead.
  bool IsAlive() const override { return true; }
  float DamageDelay() const override { return 0.5f; }
  void TakeDamageWithAnimation(int) override {}
  void StartTakeDamage(IAttackable&, Engine::Transform&, int, float) override {}
  void FindNewTarget() override {}
  void PlayTakeDamageAnim() override { ++attacks; }
  void EnemyDied() override { ++victories; }
  void StopTakeDamage() override {}
  void Die() override {}

  int attacks = 0;
  int victories = 0;
};

// The two flags at the end say whether each reaction must occur at least once, not how often.
struct ZoneCase {
  const char* name;
  TypeDetectableTarget side;
  bool castleStanding;
  bool attacks;
  bool victories;
};

void PrintTo(const ZoneCase& params, std::ostream* out) { *out << params.name; }

class CastleCollisionTest : public CastleFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(CastleCollisionTest, OnlyTheEnemySideReactsToTheZone) {
  const ZoneCase& c = GetParam();
  // The defender is added before Open, which switches the castle on and starts it.
  AddDefender<Vantor::Fight::SwordMan>(100);
  Open(100);
  // Damage equal to the full health of 100 brings the castle down before the zone exists, so the
  // zone only ever meets a fallen castle in these cases.
  if (!c.castleStanding) castle->TakeDamageWithAnimation(100);
  Engine::GameObject* zone = Make("Zone");
  auto* trigger = zone->AddComponent<Engine::BoxCollider>();
  trigger->SetSize({4, 4, 4});
  trigger->SetIsTrigger(true);
  zone->AddComponent<Vantor::Fight::CastleCollision>()->_castle = castle;

  Engine::GameObject* visitor = Make("Visitor");
  // Kept inactive until its side is set, so the zone cannot meet it half prepared.
  visitor->SetActive(false);
  // The zone reaches 2 from its centre, and a radius of 0.5 around x 1 spans 0.5 to 1.5, well
  // inside.
  visitor->transform().SetPosition({1, 0, 0});
  visitor->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
  // Kinematic, so gravity does not pull the visitor out of the zone.
  visitor->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  visitor->AddComponent<Vantor::Fight::EnemyTag>()->_targetType = c.side;
  auto* bystander = visitor->AddComponent<Bystander>();
  visitor->SetActive(true);
  StepSeconds(0.5);

  // Compared as "at all", since the number of swings in half a second is not what is tested.
  EXPECT_EQ(bystander->attacks > 0, c.attacks);
  EXPECT_EQ(bystander->victories > 0, c.victories);
}

// Covers both sides before and after the fall; an enemy shows exactly one of the two reactions, a
// player neither.
INSTANTIATE_TEST_SUITE_P(
    Visitors, CastleCollisionTest,
    ::testing::Values(ZoneCase{"enemy while the castle stands", TypeDetectableTarget::Enemy, true, true, false},
                      ZoneCase{"enemy after the fall", TypeDetectableTarget::Enemy, false, false, true},
                      ZoneCase{"player while the castle stands", TypeDetectableTarget::Player, true, false, false},
                      ZoneCase{"player after the fall", TypeDetectableTarget::Player, false, false, false}),
    ByName{});

}  // namespace
}  // namespace Testing

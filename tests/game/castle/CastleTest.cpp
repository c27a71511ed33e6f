// The castle in a fight: how Init spreads its health over the defenders, the
// blows, arrows and wounds it takes, the parts it sheds, its single fall and
// its shake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastleFixture.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace Testing {
namespace {

using Vantor::Fight::Archer;
using Vantor::Fight::SwordMan;

class CastleTest : public CastleFixture {
 protected:
  // Subscribe after Open, as the tests here do, so that changes holds the test's own blows and
  // nothing from the opening.
  void CountEvents() {
    castle->Died.Add([this] { ++deaths; });
    castle->HealthChanged.Add([this](float share, int health) { changes.push_back({share, health}); });
  }
  // Parts of the model that still hang still.
  static int Held(const Vantor::Fight::CastleRigidbodyHandler& handler) {
    int held = 0;
    for (auto* body : handler.gameObject().GetComponentsInChildren<Engine::Rigidbody>())
      held += body->IsKinematic() ? 1 : 0;
    return held;
  }

  struct Change {
    float share;
    int health;
  };
  int deaths = 0;
  std::vector<Change> changes;
};

// Open's 1200 is split over all four defenders, 300 each, the unobserved archer included, though
// just the three swordsmen pass their wounds on. The data health of 100 and 70 plays no part in
// the shares.
TEST_F(CastleTest, ObservedDefendersShareTheHealthAndPassTheirWoundsOn) {
  std::vector<SwordMan*> observed{AddDefender<SwordMan>(100), AddDefender<SwordMan>(100), AddDefender<SwordMan>(100)};
  Archer* unobserved = AddDefender<Archer>(70);
  castle->_defendersTypesToCountHealth = {WarriorType::Swordman};
  Open(1200, 4);

  EXPECT_EQ(castle->MaxHealth(), 1200);
  EXPECT_EQ(castle->DefendersToObserveDamage().size(), 3u);
  for (const auto& defender : castle->_defenders) {
    EXPECT_EQ(defender->CurrentHealth(), 300);
    EXPECT_EQ(defender->AttackPower(), 4);
  }
  observed[0]->TakeDamageWithAnimation(300);
  unobserved->TakeDamageWithAnimation(50);
  EXPECT_EQ(castle->CurrentHealth(), 900);
  // A dead defender's later wounds no longer reach the castle.
  observed[0]->TakeDamageWithAnimation(10);
  EXPECT_EQ(castle->CurrentHealth(), 900);
}

TEST_F(CastleTest, ABossCastleHasTheHealthOfItsFirstDefender) {
  // The first defender's 500 at level 2 gives 1000 and replaces the 5000 passed to Open. Both
  // defenders receive the full 1000, not a share, so the order of the AddDefender calls decides
  // the castle's health.
  castle->_isBoss = true;
  castle->_defendersTypesToCountHealth = {WarriorType::Swordman};
  SwordMan* boss = AddDefender<SwordMan>(500, 2);
  Archer* guard = AddDefender<Archer>(70);
  Open(5000, 3);
  EXPECT_EQ(castle->MaxHealth(), 1000);
  EXPECT_EQ(castle->CurrentHealth(), 1000);
  EXPECT_EQ(boss->CurrentHealth(), 1000);
  EXPECT_EQ(guard->CurrentHealth(), 1000);
}

TEST_F(CastleTest, PartsFallOncePerHitForEachTenthOfHealthLost) {
  SwordMan* defender = AddDefender<SwordMan>(100);
  castle->_defendersTypesToCountHealth = {WarriorType::Swordman};
  Vantor::Fight::CastleRigidbodyHandler* model = AddModel(20);
  // One part per batch, so the number of held parts tells directly how many batches fell.
  model->_partsToPushInProgress = 1;
  Open(1000);

  // 95 % lies above the first step of 90 %, so neither this hit nor the empty one after it sheds a
  // part.
  castle->TakeDamageWithAnimation(50);  // to 95 %
  castle->TakeDamageWithAnimation(0);
  EXPECT_EQ(Held(*model), 20);
  // A wound of the defender brings no hit reaction: the castle drops to 45 % and sheds nothing.
  defender->TakeDamageWithAnimation(500);
  EXPECT_EQ(Held(*model), 20);
  // Each following hit sheds one batch until the next drop step lies below 45 %.
  for (int expected : {19, 18, 17, 16, 15, 15, 15}) {
    // A hit of 0 triggers the check without moving the health. Five steps, 90 to 50 %, lie above
    // 45 % and each hit uses up one, so 20 parts become 15; the next step, 40 %, is not reached.
    castle->TakeDamageWithAnimation(0);
    EXPECT_EQ(Held(*model), expected);
  }
}

TEST_F(CastleTest, ADropReleasesThePartsAtZeroTwoAndFourAndOnlyTheyFall) {
  AddDefender<SwordMan>(100);
  Vantor::Fight::CastleRigidbodyHandler* model = AddModel(6);
  Open(100);
  // A copy taken before the push, because the handler drops released parts from its own list.
  const std::vector<Engine::Ref<Engine::Rigidbody>> parts = model->Rigidbodies();
  model->PushCoupleParts();

  std::vector<std::string> held;
  for (const auto& body : model->Rigidbodies()) held.push_back(body->gameObject().Name());
  EXPECT_EQ(held, (std::vector<std::string>{"Part1", "Part3", "Part5"}));
  // The castle moving carries the held parts along, not the freed ones.
  castle->transform().SetPosition({0, 0, 1});
  StepSeconds(0.5);
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(i);
    const Engine::Rigidbody& body = *parts[i];
    const bool released = i % 2 == 0;
    EXPECT_EQ(body.UseGravity(), released);
    EXPECT_EQ(body.IsKinematic(), !released);
    EXPECT_EQ(body.Mass(), Vantor::Fight::CastleRigidbodyHandler::PartMass);
    // Parts hang at height 2, and half a second of free fall takes a released one more than a
    // metre down. Its z stays near 0, where it was before the castle moved to z 1.
    const Engine::Vector3 position = body.transform().Position();
    if (released) {
      EXPECT_LT(position.y, 1.0f);
      EXPECT_NEAR(position.z, 0.0f, 0.01f);
    } else {
      EXPECT_EQ(position, (Engine::Vector3{static_cast<float>(i), 2, 1}));
    }
  }
}

TEST_F(CastleTest, ItFallsOnceAndTakesItsDefendersAndPartsWithIt) {
  SwordMan* defender = AddDefender<SwordMan>(100);
  Vantor::Fight::CastleRigidbodyHandler* model = AddModel(5);
  Open(100);
  CountEvents();
  // The defender is destroyed with the castle, so it is watched through a Ref, which turns false
  // where the raw pointer would dangle.
  Engine::Ref<SwordMan> kept(defender);

  // 100 goes to 60, 20, -20 and -60: the third blow fells the castle, the fourth still reports a
  // change but no second death.
  for (int hit = 0; hit < 4; ++hit) castle->TakeDamageWithAnimation(40);
  Step();
  EXPECT_EQ(deaths, 1);
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes.back().health, -60);
  EXPECT_FLOAT_EQ(changes.back().share, -0.6f);
  EXPECT_FALSE(castle->IsAlive());
  EXPECT_FALSE(kept);
  EXPECT_EQ(Held(*model), 0);
}

TEST_F(CastleTest, AWeaponContactStartsOneLoopThatTakesItsDamageEveryThreeTenthsUntilTheFall) {
  AddDefender<SwordMan>(100);
  Open(100);
  CountEvents();
  const double contact = Engine::Time::CurrentTime();
  // The second call, with 99, meets a running loop and is dropped. Ticks at 0.3, 0.6 and 0.9 s
  // take 90 and leave 10; the one at 1.2 s gives -20 and ends the loop, so the rest of the run
  // adds nothing.
  castle->StartTakeDamage(*castle, castle->transform(), 30, castle->DamageDelay());
  castle->StartTakeDamage(*castle, castle->transform(), 99, castle->DamageDelay());
  while (Engine::Time::CurrentTime() < contact + 0.95) Step();
  EXPECT_EQ(castle->CurrentHealth(), 10);
  StepSeconds(2);
  EXPECT_EQ(castle->CurrentHealth(), -20);
  EXPECT_EQ(deaths, 1);
}

TEST_F(CastleTest, NegativeDamageIsRefusedAndChangesNothing) {
  AddDefender<SwordMan>(100);
  Open(100);
  try {
    castle->TakeDamageWithAnimation(-5);
    FAIL() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "damage can't be less, than 0! It equals -5 now!");
  }
  EXPECT_EQ(castle->CurrentHealth(), 100);
}

TEST_F(CastleTest, AHitShakesTheCastleAlongXAndZAndPutsItBack) {
  AddDefender<SwordMan>(100);
  castle->_shakePerlinVector = {0.3f, 0.7f};
  // A start away from the origin shows that the shake is an offset from the castle's own place.
  castle->transform().SetPosition({0, 0, 12});
  Open(100);
  castle->TakeDamageWithAnimation(1);
  Step(4);
  const Engine::Vector3 shaken = castle->transform().Position();
  // Three frames after the one that began the shake, at the noise's value for that point.
  EXPECT_NEAR(shaken.x, Engine::Mathf::PerlinNoise(0.3f, 0.7f) * 3 * FrameTime, 1e-6);
  EXPECT_NEAR(shaken.z - 12, shaken.x, 1e-5);
  EXPECT_FLOAT_EQ(shaken.y, 0.0f);
  StepSeconds(0.3);
  // Exact equality: the old place is restored, not approached, so one hit after another can't make
  // the castle drift.
  EXPECT_EQ(castle->transform().Position(), (Engine::Vector3{0, 0, 12}));
}

}  // namespace
}  // namespace Testing

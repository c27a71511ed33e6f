/*
 * Checks how a warrior loses health, both from direct calls and from the repeating loop that a
 * weapon's contact starts. SetUp stands an attacker of 10 damage against a defender of 25 health;
 * Touch and Leave call the weapon's contact hooks, and RunUntil steps the clock. Results are read
 * from the blows and deaths the fixture records, with times taken relative to the contact and
 * ticks 0.5 s apart.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "engine/core/Exceptions.h"

namespace {

using Engine::Time;
using Vantor::Fight::SwordMan;

class DamageTest : public Testing::CombatantFixture {
 protected:
  void SetUp() override {
    CombatantFixture::SetUp();
    attacker = MakeWarrior("Attacker", Side::Player, 100, 10);
    defender = MakeWarrior("Defender", Side::Enemy, 25);
  }
  void RunUntil(double time) {
    while (Time::CurrentTime() < time) Step();
  }
  void Touch(SwordMan& by, const std::string& name) { WeaponOf(by).OnTriggerEnter(ColliderOf(name)); }
  void Leave(SwordMan& by, const std::string& name) { WeaponOf(by).OnTriggerExit(ColliderOf(name)); }
  // A tick is due `delay` after the contact and lands in the first frame that reaches it.
  static void ExpectTickAt(double time, double due) {
    // The 1e-9 absorbs rounding in the summed frame times; a tick may come up to one frame late
    // but not early.
    EXPECT_GE(time + 1e-9, due);
    EXPECT_LT(time, due + FrameTime + 1e-9);
  }

  SwordMan* attacker = nullptr;
  SwordMan* defender = nullptr;
};

TEST_F(DamageTest, TheLoopTicksOneDelayApartAndOutlivesTheContact) {
  const double contact = Time::CurrentTime();
  Touch(*attacker, "Defender");
  RunUntil(contact + 0.1);
  Leave(*attacker, "Defender");
  struct Sample {
    double after;
    int health;
  };
  // The samples lie just before and after the ticks at 0.5 and 1.0 s, so 25, 15 and 5 pin down
  // when the blows land, well after the contact ended at 0.1 s.
  for (const Sample& sample : {Sample{0.45, 25}, Sample{0.55, 15}, Sample{0.95, 15}, Sample{1.05, 5}, Sample{1.45, 5}}) {
    RunUntil(contact + sample.after);
    EXPECT_EQ(defender->CurrentHealth(), sample.health) << "at " << sample.after << " s";
  }
  // Further ticks would fit into this span; just three blows, 25 - 30 = -5, show that death ends
  // the loop.
  RunUntil(contact + 2.5);
  ASSERT_EQ(blows["Defender"].size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    ExpectTickAt(blows["Defender"][i].time - contact, 0.5 * static_cast<double>(i + 1));
    EXPECT_EQ(blows["Defender"][i].damage, 10);
  }
  ASSERT_EQ(deaths.size(), 1u);
  ExpectTickAt(deaths[0].time - contact, 1.5);
  EXPECT_FALSE(defender->IsAlive());
  EXPECT_EQ(defender->CurrentHealth(), -5);
}

TEST_F(DamageTest, TwoWeaponsOnOneTargetDealTheFirstWeaponsDamageOncePerTick) {
  SwordMan* second = MakeWarrior("Second", Side::Player, 100, 7);
  const double contact = Time::CurrentTime();
  Touch(*attacker, "Defender");
  // The target runs a single loop, so the second weapon's 7 is dropped: two ticks by 1.2 s take
  // 20, not 34.
  Touch(*second, "Defender");
  RunUntil(contact + 0.25);
  Touch(*attacker, "Defender");  // a fresh contact while the loop runs does not restart it
  RunUntil(contact + 1.2);
  ASSERT_EQ(blows["Defender"].size(), 2u);
  for (const Blow& blow : blows["Defender"]) EXPECT_EQ(blow.damage, 10);
  ExpectTickAt(blows["Defender"][0].time - contact, 0.5);
  EXPECT_EQ(defender->CurrentHealth(), 5);
  EXPECT_EQ(defender->AttackTarget(), &ColliderOf("Defender").gameObject());
}

TEST_F(DamageTest, ABossTakesNothingAndItsEndedLoopIsNeverRestarted) {
  // Direct damage to a boss is dropped without a report. Its loop ends at the first tick but still
  // counts as begun, so the later contact starts none even with _isBoss cleared.
  defender->_isBoss = true;
  defender->TakeDamageWithAnimation(10);
  const double contact = Time::CurrentTime();
  Touch(*attacker, "Defender");
  RunUntil(contact + 0.6);  // the loop met the boss at its first tick and ended
  defender->_isBoss = false;
  Touch(*attacker, "Defender");
  RunUntil(contact + 2.0);
  EXPECT_TRUE(blows["Defender"].empty());
  EXPECT_EQ(defender->CurrentHealth(), 25);
}

TEST_F(DamageTest, ZeroDamageIsReportedAndChangesNothing) {
  defender->TakeDamageWithAnimation(0);
  ASSERT_EQ(blows["Defender"].size(), 1u);
  EXPECT_EQ(blows["Defender"][0].damage, 0);
  EXPECT_EQ(defender->CurrentHealth(), 25);
  EXPECT_TRUE(defender->IsAlive());
  EXPECT_TRUE(deaths.empty());
}

TEST_F(DamageTest, HealthExactlyZeroKillsOnceAndLaterDamageStillCounts) {
  defender->TakeDamageWithAnimation(25);
  EXPECT_FALSE(defender->IsAlive());
  // Health goes on below 0 and the blow is reported, but WarriorDied has already been raised and
  // is not raised again.
  defender->TakeDamageWithAnimation(5);
  Step();
  EXPECT_EQ(defender->CurrentHealth(), -5);
  EXPECT_EQ(blows["Defender"].size(), 2u);
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0].name, "Defender");
}

TEST_F(DamageTest, NegativeDamageIsRefusedWithTheWarriorsNameAndLeavesTheHealth) {
  try {
    defender->TakeDamageWithAnimation(-3);
    FAIL() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "Damage can't be less, than 0! It's now -3 on Defender");
  }
  EXPECT_EQ(defender->CurrentHealth(), 25);
  EXPECT_TRUE(blows["Defender"].empty());
}

TEST_F(DamageTest, StoppingTheLoopEndsItAndTheNextContactStartsAFreshOne) {
  const double contact = Time::CurrentTime();
  Touch(*attacker, "Defender");
  RunUntil(contact + 0.3);
  // Stopping at 0.3 s comes before the first tick, so no blow lands. Unlike a loop that ended by
  // itself on a boss, a stopped one lets a new contact begin, with its full 0.5 s wait.
  defender->StopTakeDamage();
  RunUntil(contact + 1.0);
  EXPECT_TRUE(blows["Defender"].empty());
  const double again = Time::CurrentTime();
  Touch(*attacker, "Defender");
  RunUntil(again + 0.6);
  ASSERT_EQ(blows["Defender"].size(), 1u);
  ExpectTickAt(blows["Defender"][0].time - again, 0.5);
}

}  // namespace

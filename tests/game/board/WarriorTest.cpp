/*
 * Checks how a warrior gets its health and attack power from its data and level, and how the
 * setters treat values set early or out of range. Dormant prepares a warrior on an inactive
 * object, and switching that object on lets it create itself from what was filled in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "game/battle/Warrior.h"
#include "tests/support/EngineFixture.h"

namespace {

using Vantor::Fight::Warrior;

class WarriorTest : public Testing::EngineFixture {
 protected:
  // A warrior of that kind and level, created only when its object is switched on.
  template <class Kind>
  Kind* Dormant(int level, int health, int attackPower) {
    Engine::GameObject* object = Make("Warrior");
    // Switched off before the component is added; otherwise the warrior would be created before
    // its data and level are set.
    object->SetActive(false);
    auto* warrior = object->AddComponent<Kind>();
    warrior->_warriorData = std::make_shared<const WarriorData>(health, attackPower);
    warrior->_currentLevel = level;
    return warrior;
  }
};

TEST_F(WarriorTest, HealthAndAttackPowerFollowTheLevel) {
  Warrior* warrior = Dormant<Vantor::Fight::SwordMan>(2, 40, 7);
  warrior->gameObject().SetActive(true);
  // Data times level: 40 * 2 = 80 health and 7 * 2 = 14 attack power.
  EXPECT_EQ(warrior->CurrentHealth(), 80);
  EXPECT_EQ(warrior->AttackPower(), 14);
  warrior->SetHealth(5);
  EXPECT_EQ(warrior->Health(), 80) << "the level's full health, not the current one";
}

TEST_F(WarriorTest, AValueSetBeforeCreationIsKept) {
  Warrior* warrior = Dormant<Vantor::Fight::Giant>(3, 100, 10);
  // Without this the level would give 10 * 3 = 30. Health was not set, so it still becomes 100 * 3
  // = 300.
  warrior->SetAttackPower(12);
  warrior->gameObject().SetActive(true);
  EXPECT_EQ(warrior->AttackPower(), 12);
  EXPECT_EQ(warrior->CurrentHealth(), 300);
}

TEST_F(WarriorTest, ANonPositiveValueIsRefusedAndChangesNothing) {
  Warrior* warrior = Dormant<Vantor::Fight::Archer>(1, 50, 5);
  warrior->gameObject().SetActive(true);
  try {
    warrior->SetHealth(0);
    FAIL() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "health can't be less, than 1! Now it equals 0");
  }
  try {
    warrior->SetAttackPower(-3);
    FAIL() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "attackPower can't be less, than 1! Now it equals -3");
  }
  // Both refused calls must leave the level-1 values as they were.
  EXPECT_EQ(warrior->CurrentHealth(), 50);
  EXPECT_EQ(warrior->AttackPower(), 5);
}

TEST_F(WarriorTest, EachKindReportsItsWarriorType) {
  EXPECT_EQ(Make()->AddComponent<Vantor::Fight::SwordMan>()->GetWarriorType(), WarriorType::Swordman);
  EXPECT_EQ(Make()->AddComponent<Vantor::Fight::Archer>()->GetWarriorType(), WarriorType::Archer);
  EXPECT_EQ(Make()->AddComponent<Vantor::Fight::Giant>()->GetWarriorType(), WarriorType::Giant);
  EXPECT_EQ(Make()->AddComponent<Vantor::Fight::Elephant>()->GetWarriorType(), WarriorType::Elephant);
}

}  // namespace

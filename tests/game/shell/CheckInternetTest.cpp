/*
 * Drives the connectivity watch with a fake probe that counts its calls and returns a flag the
 * test controls. Stepping the clock shows when the watch probes again and what it does once
 * disabled.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/shell/CheckInternet.h"
#include "tests/game/GameFixture.h"

namespace {

class CheckInternetTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::GameObject* object = Make("Connectivity");
    watch = object->AddComponent<CheckInternet>();
    // Replaced before the first step, so even the check at start goes through the counter.
    watch->probe = [this] {
      ++checks;
      return online;
    };
  }

  CheckInternet* watch = nullptr;
  bool online = true;
  int checks = 0;
};

TEST_F(CheckInternetTest, TheFlagIsSetAtStartAndRefreshedEveryThirtySecondsOfRealTime) {
  EXPECT_FALSE(watch->IsInternetEnabled());
  Step();
  EXPECT_TRUE(watch->IsInternetEnabled());
  online = false;
  Engine::Time::SetTimeScale(0);  // a paused game keeps checking
  // Stops half a second before the second check is due; the next step passes it by half a second.
  StepSeconds(CheckInternet::CheckTime - 0.5);
  EXPECT_EQ(checks, 1);
  StepSeconds(1);
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(watch->IsInternetEnabled());
}

TEST_F(CheckInternetTest, DisabledTheWatchEndsAtItsNextPassAndKeepsItsFlag) {
  Step();
  watch->SetEnabled(false);
  online = false;
  StepSeconds(CheckInternet::CheckTime * 3);
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(watch->IsInternetEnabled());
  EXPECT_EQ(runtime->Routines().Count(), 0u);
}

}  // namespace

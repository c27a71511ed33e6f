#pragma once
// The headless engine fixture plus what a new run of the game resets: the
// services' quitting flag and the text table that outlives scenes.
#include "game/settings/Localizator.h"
#include "game/shell/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class GameFixture : public EngineFixture {
 protected:
  void SetUp() override {
    ResetGameStatics();
    EngineFixture::SetUp();
  }
  void MakeRuntime(Engine::RuntimeConfig config = {}) {
    ResetGameStatics();
    EngineFixture::MakeRuntime(std::move(config));
  }

 private:
  static void ResetGameStatics() {
    Core::Singleton<>::ResetForNewRun();
    Localization::Localizator::ResetForNewRun();
  }
};

}  // namespace Testing

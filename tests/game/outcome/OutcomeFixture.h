/*
 * Builds the battle in two stages: SetUp makes the spawner, and MakeHandler, called by the test
 * once its settings are stored, makes the handler and its castle. Until then both pointers are
 * null. Listeners added at the end of MakeHandler collect the announced amounts in won and failed,
 * which tests compare as whole lists, so a repeated announcement shows as an extra entry.
 */
#pragma once
// A battle reduced to what decides its end: a castle of 100 health with one
// defender, the player's deployment, and the outcome handler over the bounty
// list 100, 200, 300, each object named as the scene names it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SettingsStore.h"
#include "game/battle/Castle.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/progress/CurrencyHandler.h"
#include "tests/game/GameFixture.h"

namespace Testing {

class OutcomeFixture : public GameFixture {
 protected:
  // At 100, damage dealt reads directly as the percentage destroyed.
  static constexpr int CastleHealth = 100;
  static constexpr int CastlesCount = 5;

  void SetUp() override {
    GameFixture::SetUp();
    spawner = Make("WarriorsFightSpawner")->AddComponent<Vantor::Fight::WarriorsFightSpawner>();
  }

  // The handler as the battle scene sets it up, entered with a fresh castle.
  Vantor::Fight::GameStateHandler& MakeHandler(std::vector<int> bountyList = {100, 200, 300}) {
    Engine::GameObject* object = Make("GameStateHandler");
    // Inactive while its fields are filled in, so that activation finds the spawner, the bounties
    // and both sounds set.
    object->SetActive(false);
    handler = object->AddComponent<Vantor::Fight::GameStateHandler>();
    handler->_warriorsFightSpawner = spawner;
    handler->_bountyList = std::move(bountyList);
    handler->_winSound = MakeSound("WinSound", object);
    handler->_failSound = MakeSound("FailSound", object);
    object->SetActive(true);
    handler->Init(MakeCastle(), CastlesCount);
    handler->PlayerWon.Add([this](int amount) { won.push_back(amount); });
    handler->PlayerFail.Add([this](int amount) { failed.push_back(amount); });
    return *handler;
  }

  static int Balance() { return CurrencyHandler::Instance()->CurrentMoneyAmount(); }
  // A key never stored reads as 1, the first level.
  static int Stored(const char* key) { return Engine::Settings::GetInt(key, 1); }

  Vantor::Fight::Castle* castle = nullptr;
  Vantor::Fight::WarriorsFightSpawner* spawner = nullptr;
  Vantor::Fight::GameStateHandler* handler = nullptr;
  std::vector<int> won;
  std::vector<int> failed;

 private:
  Engine::AudioSource* MakeSound(const std::string& name, Engine::GameObject* parent) {
    auto* source = Make(name, &parent->transform())->AddComponent<Engine::AudioSource>();
    // Otherwise the source could play without the handler, and IsPlaying would no longer tell
    // which outcome was sounded.
    source->SetPlayOnAwake(false);
    // A tenth of a second of samples, so a sound just started is still playing when a test checks
    // it without stepping time.
    const std::vector<float> tone(Engine::AudioSystem::SampleRate / 10, 0.5f);
    source->SetClip(Engine::AudioClip::Create(name, 1, Engine::AudioSystem::SampleRate, tone));
    return source;
  }

  Vantor::Fight::Castle& MakeCastle() {
    auto* defender = Make("Defender")->AddComponent<Vantor::Fight::SwordMan>();
    defender->_warriorData = std::make_shared<const WarriorData>(10, 1);
    castle = Make("Castle_1(Clone)")->AddComponent<Vantor::Fight::Castle>();
    // The defender joins the list before Init, so the castle is set up with it already in place.
    castle->_defenders.emplace_back(defender);
    castle->Init(CastleHealth, 1);
    return *castle;
  }
};

}  // namespace Testing

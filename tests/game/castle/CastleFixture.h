#pragma once
// A bare castle to test: its object made inactive, given defenders of chosen
// kinds, data health and levels and, when asked, a model of small loose parts,
// then switched on.
#include <memory>
#include <string>

#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/battle/Castle.h"
#include "game/battle/CastleRigidbodyHandler.h"
#include "tests/game/GameFixture.h"

namespace Testing {

class CastleFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::GameObject* object = Make("Castle");
    object->SetActive(false);
    castle = object->AddComponent<Vantor::Fight::Castle>();
  }

  template <class Kind>
  Kind* AddDefender(int dataHealth, int level = 1) {
    Engine::GameObject* object = Make("Defender", &castle->transform());
    auto* defender = object->AddComponent<Kind>();
    defender->_warriorData = std::make_shared<const WarriorData>(dataHealth, 10);
    defender->_currentLevel = level;
    castle->_defenders.emplace_back(defender);
    return defender;
  }

  // Parts one metre apart along x, named Part0, Part1...; 3 fall per drop by default.
  Vantor::Fight::CastleRigidbodyHandler* AddModel(int parts) {
    Engine::GameObject* model = Make("Model", &castle->transform());
    for (int i = 0; i < parts; ++i) {
      Engine::GameObject* part = Make("Part" + std::to_string(i), &model->transform());
      part->transform().SetLocalPosition({static_cast<float>(i), 2, 0});
      part->AddComponent<Engine::MeshRenderer>()->SetSharedMesh(Engine::MeshFactory::Box({0.5f, 0.5f, 0.5f}));
    }
    auto* handler = model->AddComponent<Vantor::Fight::CastleRigidbodyHandler>();
    castle->_castleRigidbodyHandler = handler;
    return handler;
  }

  // Switches the castle on, sets its health and lets it start.
  void Open(int health, int attackPower = 1) {
    castle->gameObject().SetActive(true);
    castle->Init(health, attackPower);
    Step();
  }

  Vantor::Fight::Castle* castle = nullptr;
};

}  // namespace Testing

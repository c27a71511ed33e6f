#pragma once
// A small battlefield seen from straight above: a ground on its own layer, a
// rock off that layer, a ledge on it, the four kind buttons over the ground,
// a banner off the interface layer, and the spawner with its pointer check.
// Its warriors enter the battle by recording the handler they were given.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/UiFactory.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/battle/Ground.h"
#include "game/battle/RaycastCheckUnderMouse.h"
#include "game/battle/Warrior.h"
#include "game/battle/WarriorPickView.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/battle/GameStateHandler.h"
#include "tests/game/tutorials/PlayerFixture.h"

namespace Testing {

// A warrior that enters the battle by noting who handed it the outcome handler.
class DeployedWarrior : public Vantor::Fight::Archer {
 public:
  void Init(Vantor::Fight::GameStateHandler& gameStateHandler) override {
    handler = &gameStateHandler;
    deployed->emplace_back(this);
  }

  std::vector<Engine::Ref<DeployedWarrior>>* deployed = nullptr;
  Vantor::Fight::GameStateHandler* handler = nullptr;
};

// The places a test points at: on the ground layer (ground, ledge), off it
// (rock), nothing (sky), over the interface (a kind button) and over an
// interface element that is not on the interface layer (banner, ground below).
enum class Spot { Ground, Ledge, Rock, Sky, Button, Banner };

// When the battle's set-up hands its reserves to the spawner.
enum class HandOver { BeforeEnable, AfterEnable, AgainAfterEnable };

class DeploymentFixture : public PlayerFixture {
 protected:
  static constexpr int GroundLayer = 8;
  static constexpr std::array<WarriorType, 4> Kinds{WarriorType::Archer, WarriorType::Swordman, WarriorType::Giant,
                                                    WarriorType::Elephant};
  static constexpr Engine::Vector2 PickedOffset{0, 40};
  static constexpr Engine::Color DisabledColor{0.2f, 0.2f, 0.2f, 0.6f};
  // The reserve's warriors wait out of sight, turned a quarter.
  static constexpr Engine::Vector3 ReservePlace{40, 0, 40};
  static constexpr float ReserveYaw = 90;

  void SetUp() override {
    PlayerFixture::SetUp();
    auto* camera = Make("Camera")->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->transform().SetPosition({0, 10, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    ground = Box("Ground", {0, -0.5f, 0}, {4, 1, 8}, GroundLayer)->AddComponent<Vantor::Fight::Ground>();
    Box("Rock", {1, 0.5f, 2}, {1, 1, 1}, 0);
    Box("Ledge", {-1, 0.25f, 2}, {1, 0.5f, 1}, GroundLayer);
    for (WarriorType kind : Kinds) {
      runtime->Templates().Register(TemplateOf(kind), [this](Engine::GameObject& root) {
        root.AddComponent<DeployedWarrior>()->deployed = &deployed;
      });
    }
    runtime->Templates().Register("Dust", [](Engine::GameObject& root) {
      root.AddComponent<Engine::ParticleEffect>()->destroyOnFinish = false;
    });
    MakeInterface();
    MakeSpawner();
  }

  static std::string TemplateOf(WarriorType kind) { return "Reserve" + ToString(kind); }

  // What the battle's set-up hands over: `counts` warriors per kind, in the order of Kinds.
  void StartBattle(std::array<int, 4> counts, HandOver handOver = HandOver::BeforeEnable) {
    for (size_t kind = 0; kind < Kinds.size(); ++kind) views[kind]->Init(counts[kind]);
    if (handOver != HandOver::BeforeEnable) spawner->gameObject().SetActive(true);
    const int handOvers = handOver == HandOver::AgainAfterEnable ? 2 : 1;
    for (int time = 0; time < handOvers; ++time) HandOverReserves(counts);
    spawner->gameObject().SetActive(true);
    Step();
  }

  Engine::Vector2 ScreenOf(Spot spot) const {
    switch (spot) {
      case Spot::Ground: return OnScreen(GroundPoint);
      case Spot::Ledge: return OnScreen({-1, 0.5f, 2});
      case Spot::Rock: return OnScreen({1, 1, 2});
      case Spot::Sky: return OnScreen({0, 0, 5});
      case Spot::Button: return ButtonOnScreen(WarriorType::Archer);
      case Spot::Banner: return Engine::UI::RectTransform::Of(*banner).ScreenRect()->Center();
    }
    return {};
  }
  static constexpr Engine::Vector3 GroundPoint{0.5f, 0, -1};

  Vantor::Fight::WarriorPickView& View(WarriorType kind) const {
    return *views.at(static_cast<size_t>(std::find(Kinds.begin(), Kinds.end(), kind) - Kinds.begin()));
  }
  Engine::Vector2 ButtonOnScreen(WarriorType kind) const {
    return Engine::UI::RectTransform::Of(View(kind).gameObject()).ScreenRect()->Center();
  }
  static Engine::Vector2 OnScreen(Engine::Vector3 world) {
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void Pick(WarriorType kind) { Tap(ButtonOnScreen(kind)); }

  Vantor::Fight::RaycastCheckUnderMouse& Checker() const {
    return *spawner->GetComponent<Vantor::Fight::RaycastCheckUnderMouse>();
  }

  Vantor::Fight::Ground* ground = nullptr;
  Vantor::Fight::GameStateHandler* handler = nullptr;
  Vantor::Fight::WarriorsFightSpawner* spawner = nullptr;
  std::array<Vantor::Fight::WarriorPickView*, 4> views{};
  Engine::GameObject* banner = nullptr;
  std::vector<Engine::Ref<DeployedWarrior>> deployed;

 private:
  void HandOverReserves(std::array<int, 4> counts) {
    std::array<Vantor::Fight::WarriorsFightSpawner::Reserve, 4> reserves;
    for (size_t kind = 0; kind < Kinds.size(); ++kind) {
      Engine::GameObject* entry = runtime->Templates().Instantiate(
          TemplateOf(Kinds[kind]), ReservePlace, Engine::Quaternion::Euler({0, ReserveYaw, 0}));
      reserves[kind].assign(static_cast<size_t>(counts[kind]), entry->GetComponent<Vantor::Fight::Warrior>());
    }
    spawner->Init(reserves[0], reserves[1], reserves[2], reserves[3], {views.begin(), views.end()});
  }

  Engine::GameObject* Box(const std::string& name, Engine::Vector3 center, Engine::Vector3 size, int layer) {
    Engine::GameObject* object = Make(name);
    object->SetLayer(layer);
    object->transform().SetPosition(center);
    object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return object;
  }

  void MakeInterface() {
    using Content::Ui::Place;
    Engine::GameObject* canvas = Content::Ui::ScreenCanvas("Canvas", 0);
    canvas->SetActive(false);
    raycaster = canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("CountChanged");
    for (size_t kind = 0; kind < Kinds.size(); ++kind) {
      // Side by side over the ground, so that only the interface check keeps a press off it.
      const float x = -300.0f + 200.0f * static_cast<float>(kind);
      Engine::UI::Button* button = Content::Ui::ButtonWithLabel(
          canvas->transform(), TemplateOf(Kinds[kind]) + "Button", Place::At({0.5f, 0}, {x, 500}, {160, 160}),
          Engine::Color::White(), "", 40);
      auto* view = button->gameObject().AddComponent<Vantor::Fight::WarriorPickView>();
      view->_warriorType = Kinds[kind];
      view->_disabledColor = DisabledColor;
      view->_animator = button->gameObject().AddComponent<Engine::Animator>();
      view->_animator->SetController(controller);
      view->_text = button->transform().Find("Label")->gameObject().GetComponent<Engine::UI::Text>();
      view->_prefix = ToString(Kinds[kind]);
      view->_button = button;
      view->_pickedButtonOffset = PickedOffset;
      views[kind] = view;
    }
    banner = &Content::Ui::Panel(canvas->transform(), "Banner", Place::At({0.5f, 0}, {0, 1500}, {300, 100}),
                                 Engine::Color::White())->gameObject();
    banner->SetLayer(0);
    canvas->SetActive(true);
  }

  void MakeSpawner() {
    Engine::GameObject* outcome = Make("Outcome");
    outcome->SetActive(false);
    handler = outcome->AddComponent<Vantor::Fight::GameStateHandler>();
    Engine::GameObject* object = Make("Spawner");
    object->SetActive(false);
    auto* checker = object->AddComponent<Vantor::Fight::RaycastCheckUnderMouse>();
    checker->_raycaster = raycaster;
    checker->_ground = ground;
    spawner = object->AddComponent<Vantor::Fight::WarriorsFightSpawner>();
    spawner->_spawnUnitParticle.name = "Dust";
    spawner->_gameStateHandler = handler;
  }

  Engine::UI::GraphicRaycaster* raycaster = nullptr;
};

}  // namespace Testing

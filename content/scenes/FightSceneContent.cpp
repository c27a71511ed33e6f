// The battle scene as far as it is built: it takes over the stacks the board
// sent, says how many arrived, and leads back to the board.
#include <string>

#include "content/scenes/Scenes.h"
#include "content/templates/GameTemplates.h"
#include "content/ui/UiFactory.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/battle/CarriedStacksReceiver.h"
#include "game/shell/SceneLoaders.h"

namespace Content::Scenes {
namespace {

// Shows how many stacks the board sent, once they have arrived.
class CarriedStacksCount : public Engine::Component {
 public:
  Engine::Ref<Vantor::Fight::CarriedStacksReceiver> _receiver;
  Engine::Ref<Engine::UI::Text> _label;

  void Start() override {
    const MergeObjectList& stacks = _receiver->Received();
    _label->SetText(std::to_string(stacks ? stacks->size() : 0));
  }
};

}  // namespace

void BuildFightScene() {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Templates::RegisterGameTemplates(runtime.Templates());
  Engine::GameObject* cameraObject = runtime.CreateObject("Main Camera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetMain(true);
  camera->SetBackgroundColor(Engine::Color::FromHex("#C9B79C"));
  cameraObject->transform().SetPosition({0, 12, -9});
  cameraObject->transform().SetEulerAngles({55, 0, 0});

  auto* receiver = runtime.CreateObject("BattleSetup")->AddComponent<Vantor::Fight::CarriedStacksReceiver>();
  Engine::GameObject* canvas = Ui::ScreenCanvas("Canvas", 0);
  canvas->AddComponent<Engine::UI::GraphicRaycaster>();
  Ui::Label(canvas->transform(), "Title", Ui::Place::At({0.5f, 0.8f}, {0, 0}, {1000, 120}), "FightScene", 72);
  auto* count = canvas->AddComponent<CarriedStacksCount>();
  count->_receiver = receiver;
  count->_label = Ui::Label(canvas->transform(), "CarriedStacks", Ui::Place::At({0.5f, 0.6f}, {0, 0}, {1000, 200}),
                            "", 140, Engine::Color::FromHex("#2B3A55"));
  Engine::UI::Button* back = Ui::ButtonWithLabel(canvas->transform(), "BackToBoardButton",
                                                 Ui::Place::At({0.5f, 0}, {0, 300}, {560, 150}),
                                                 Engine::Color::FromHex("#3D7DD8"), "<", 96);
  back->AddContentListener([] { MergeScene::Load(Engine::LoadSceneMode::Single); });
}

}  // namespace Content::Scenes

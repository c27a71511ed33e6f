// The board and the battle, as far as they are built so far.
#include "content/scenes/Scenes.h"
#include "content/ui/UiFactory.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"

namespace Content::Scenes {
namespace {

// Gives a scene its main camera and a canvas with a title near the top. From a height of 12, the
// 55 degree pitch meets y = 0 about 8.4 ahead, so the view centres close to the origin, at z of
// about -0.6.
void BuildCameraAndTitle(const char* title, Engine::Color background) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* cameraObject = runtime.CreateObject("Main Camera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetMain(true);
  camera->SetBackgroundColor(background);
  cameraObject->transform().SetPosition({0, 12, -9});
  cameraObject->transform().SetEulerAngles({55, 0, 0});
  Engine::GameObject* canvas = Ui::ScreenCanvas("Canvas", 0);
  Ui::Label(canvas->transform(), "Title", Ui::Place::At({0.5f, 0.9f}, {0, 0}, {1000, 120}), title, 72);
}

}  // namespace

// The title and the background colour are all that differ between these two scenes.
void BuildMergeScene() { BuildCameraAndTitle("MergeScene", Engine::Color::FromHex("#7FB069")); }

void BuildFightScene() { BuildCameraAndTitle("FightScene", Engine::Color::FromHex("#C9B79C")); }

}  // namespace Content::Scenes

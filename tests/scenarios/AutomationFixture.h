#pragma once
// A headless game engine with a small scene built by the test, and scripts
// run against it through the automation driver.
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "content/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/GameFixture.h"

namespace Testing {

class AutomationFixture : public GameFixture {
 protected:
  void TearDown() override {
    runner.reset();
    GameFixture::TearDown();
  }

  // Runs the script to its end; the runner stays for the test to read.
  Automation::ScriptRunner& Run(const std::string& script, Automation::ScriptOptions options = {}) {
    if (options.dumpStream == nullptr) options.dumpStream = &dumpOutput;
    runner = std::make_unique<Automation::ScriptRunner>(*runtime, Automation::ScriptParser::Parse(script), options);
    runner->RunToEnd(FrameTime);
    return *runner;
  }

  // The start scene opens the board once its services are ready.
  static constexpr const char* OpenTheBoard = "wait 4\n";

  // A new run of the whole game over this test's data folder: the board is
  // opened, the script played to its end, and the state dumped.
  nlohmann::ordered_json PlayGame(const std::string& script) {
    runner.reset();
    MakeRuntime();
    Content::Boot(*runtime);
    Run(std::string(OpenTheBoard) + script + "dump\n");
    EXPECT_EQ(runner->GetStatus(), Automation::ScriptRunner::Status::Completed) << runner->Failure();
    return runner->LastDump().value_or(nlohmann::ordered_json());
  }

  Engine::Camera* MakeCamera() {
    Engine::GameObject* object = Make("Main Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    object->transform().SetPosition({0, 10, -8});
    object->transform().SetEulerAngles({50, 0, 0});
    return camera;
  }

  Engine::UI::Canvas* MakeCanvas() {
    Engine::GameObject* object = Make("Canvas");
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
  }

  // An image at a position from the canvas centre, in screen pixels.
  Engine::UI::Image* MakeImage(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                               Engine::Vector2 size = {200, 100}) {
    Engine::GameObject* object = Make(name, &parent);
    auto& rect = Engine::UI::RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object->AddComponent<Engine::UI::Image>();
  }

  Engine::UI::Button* MakeButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                                 const std::string& label = "") {
    Engine::UI::Image* image = MakeImage(name, parent, position);
    auto* button = image->gameObject().AddComponent<Engine::UI::Button>();
    if (!label.empty()) {
      auto* text = Make("Label", &image->transform())->AddComponent<Engine::UI::Text>();
      text->SetText(label);
      text->SetRaycastTarget(false);
    }
    return button;
  }

  std::ostringstream dumpOutput;
  std::unique_ptr<Automation::ScriptRunner> runner;
};

}  // namespace Testing

#pragma once
// A headless engine with a scripted pointer and helpers that build small
// interface trees.
#include <memory>

#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    pointer = std::make_unique<Engine::ScriptedPointer>(*runtime);
  }
  void TearDown() override {
    pointer.reset();
    EngineFixture::TearDown();
  }

  Engine::UI::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Engine::GameObject* object = Make(name);
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
  }

  // A centre-anchored image at a position from the parent's centre.
  Engine::UI::Image* MakeImage(const std::string& name, Engine::Component& parent, Engine::Vector2 position,
                               Engine::Vector2 size = {100, 100}) {
    Engine::GameObject* object = Make(name, &parent.transform());
    auto& rect = Engine::UI::RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object->AddComponent<Engine::UI::Image>();
  }

  // A press and a release at one point, as one tap between two frames.
  void Tap(Engine::Vector2 at) {
    pointer->Press(at);
    pointer->Release();
    Step(2);
  }

  std::unique_ptr<Engine::ScriptedPointer> pointer;
};

}  // namespace Testing

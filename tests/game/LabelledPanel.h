#pragma once
// A panel with a text label under it, as the scenes build their hints and
// banners, and the text of the first label under an object.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/shell/ViewPanel.h"

namespace Testing {

inline ViewPanel* MakeLabelledPanel(Engine::Runtime& runtime, const std::string& name) {
  Engine::GameObject* panel = runtime.CreateObject(name);
  runtime.CreateObject("Label", &panel->transform())->AddComponent<Engine::UI::Text>();
  return panel->AddComponent<ViewPanel>();
}

inline std::string LabelOf(const Engine::Component& owner) {
  return owner.GetComponentInChildren<Engine::UI::Text>(true)->GetText();
}

}  // namespace Testing

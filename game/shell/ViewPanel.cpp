/*
 * An empty message leaves the label's text as it is; a new text is set before activation.
 */
#include "game/shell/ViewPanel.h"

#include "engine/ui/Text.h"

void ViewPanel::EnableView(const std::string& message) {
  if (!message.empty()) {
    if (auto* label = gameObject().GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(message);
  }
  gameObject().SetActive(true);
}

void ViewPanel::DisableView() { gameObject().SetActive(false); }

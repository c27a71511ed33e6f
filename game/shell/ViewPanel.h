#pragma once
// A panel shown by activating its object (optionally with a new text in its
// first label) and hidden by deactivating it.
#include <string>

#include "engine/core/Component.h"

class ViewPanel : public Engine::Component {
 public:
  void EnableView(const std::string& message);
  void DisableView();
};

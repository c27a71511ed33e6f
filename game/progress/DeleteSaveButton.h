#pragma once
// The reset button: the fifth tap in a row deletes the board save file and
// every stored key, then closes the game.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class DeleteSaveButton : public Engine::Component {
 public:
  const int maxClick = 5;
  int counter = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTap();
  Engine::UI::Button* OwnButton() const;
};

#pragma once
// The battle's interface: the four kind buttons, the castle's health bar, the
// end screen with its banners, the loading screen and the battle tutorial's
// hints and finger.
#include <array>

#include "engine/core/GameObject.h"
#include "game/battle/CastleHealthView.h"
#include "game/battle/EndScreenView.h"
#include "game/battle/WarriorPickView.h"
#include "game/shell/ViewPanel.h"
#include "game/tutorials/FightTutorial.h"

namespace Content::Ui {

struct FightInterface {
  Engine::GameObject* canvas;  // the one that takes the pointer
  // In the order archers, swordsmen, giants, elephants.
  std::array<Vantor::Fight::WarriorPickView*, 4> pickViews;
  ViewPanel* pickPanel;
  Vantor::Fight::CastleHealthView* castleHealthView;
  Vantor::Fight::EndScreenView* endScreenView;
};

FightInterface BuildFightInterface();
// The tutorial's hints sit on a canvas of their own that takes no pointer, so
// that the player deploys through them; only the cover over the kind buttons blocks.
Vantor::Fight::FightTutorial* BuildFightTutorial(const FightInterface& interface);

}  // namespace Content::Ui

#pragma once
// The merge scene's gold gift window and the control at the currency counter that opens it.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

class CurrencyView;
class RewardWindow;

namespace Content::Ui {

// On a canvas of its own above the board's interface, hidden to the side.
RewardWindow* BuildRewardWindow(CurrencyView& currencyView);
// A button laid over the currency counter that opens the window.
Engine::UI::Button* BuildCurrencyButton(Engine::Transform& counter, RewardWindow& rewardWindow);

}  // namespace Content::Ui

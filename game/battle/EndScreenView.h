#pragma once
// The end of a battle on screen: after a short delay the win or loss banner
// and the end screen, the granted amount counted up, and the next button back
// to the board, through an interstitial when one is shown. It lives on an
// object that stays active, since its delay and count-up are its own routines.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ViewPanel;

namespace Vantor::Fight {

class GameStateHandler;

class EndScreenView : public Engine::Component {
 public:
  // The animator flag raised while the amount is counted up.
  static constexpr const char* MoneyIncreaseAnimation = "IsMoneyIncreasing";

  // Scene data.
  Engine::Ref<GameStateHandler> _gameStateHandler;
  Engine::Ref<ViewPanel> _warriorPickView;
  float _moneyIncreaseTime = 2.0f;
  float _delayTime = 1.0f;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<ViewPanel> _endScreenViewPanel;
  Engine::Ref<Engine::UI::Text> _currencyText;
  Engine::Ref<Engine::UI::Button> _mergeLevelLoadButton;
  Engine::Ref<ViewPanel> _loadingScreenPanel;
  Engine::Ref<ViewPanel> _winTopPanel;
  Engine::Ref<ViewPanel> _failTopPanel;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayerWon(int moneyCount);
  void OnPlayerFail(int moneyCount);
  void OnMergeLevelLoadButtonClick();
  void OnInterWatched();

 private:
  void ShowAfterDelay(Engine::Ref<ViewPanel> banner, int moneyCount);
  Engine::Routine IncreaseMoney(int moneyCount);
  void ShowMoney(int amount);
};

}  // namespace Vantor::Fight

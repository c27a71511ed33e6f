#pragma once
// The gold gift window at the currency counter: the first gift is free, every
// later one is larger and paid for with a rewarded video.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CurrencyView;

class RewardWindow : public Engine::Component {
 public:
  static constexpr int COUNT_GOLD = 5000;
  static constexpr float OFFSET_SUBSTRATE = 1200.0f;

  // Raised when the panel has finished sliding out.
  Engine::Event<> HideWindowEvent;

  // Scene data.
  Engine::Ref<CurrencyView> _currencyView;
  Engine::Ref<Engine::GameObject> blackout;
  Engine::Ref<Engine::GameObject> substrate;
  Engine::Ref<Engine::GameObject> adImage;
  Engine::Ref<Engine::UI::Text> getRewardText;
  Engine::Ref<Engine::UI::Text> getText;
  Engine::Ref<Engine::UI::Text> goldText;
  Engine::Ref<Engine::UI::Button> getButton;
  Engine::Ref<Engine::UI::Button> closeButton;

  // The reward step; the gift is countReward x COUNT_GOLD.
  int countReward = 1;

  void Start() override;
  void OnDestroy() override;

  void ShowWindow();
  void HideWindow();
  // A collect is waiting for its video to close.
  bool IsWaitingForVideo() const { return _videoClosedToken.has_value(); }

 private:
  static constexpr float SlideSeconds = 0.3f;

  void OnGetButtonClick();
  void OnCloseButtonClick();
  void OnRewardVideoClosed();
  void GetReward();
  void WaitForVideo();
  void StopWaitingForVideo();
  static int StoredRewardStep();
  // countReward x COUNT_GOLD, stopping at the largest balance.
  int RewardAmount() const;

  // One claim, one listener: pressing collect again after a video failed to
  // show must not queue a second grant for the next video that closes.
  std::optional<Engine::Event<>::Token> _videoClosedToken;
  // From ShowWindow until HideWindow: presses while the panel slides out claim nothing.
  bool _isOpen = false;
};

#pragma once
// Base of the board's purchase buttons: the price label, an animator flag and
// a dimmed icon while the purchase is not possible, the click sound, and the
// lock the merge tutorial puts on a button.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Merge {

class MergeUIButton : public Engine::Component {
 public:
  static constexpr const char* EnabledAnimationTrigger = "IsEnabled";

  // Scene data.
  Engine::Ref<Engine::UI::Text> _text;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::UI::Image> _icon;
  Engine::Ref<Engine::AudioSource> _clickSound;

  // Raised on every click, before the purchase.
  Engine::Event<> ButtonClickCallback;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Engine::UI::Text* Text() const { return _text.Get(); }
  // Locks (false) or unlocks (true) the button; unlocking makes it usable at once.
  void SetButtonTutorialState(bool state);
  bool IsButtonEnabled() const { return _isEnabled; }
  bool IsTutorialEnabled() const { return _isTutorialEnabled; }

 protected:
  virtual void OnMergeUIButtonClick();
  void SetButtonInteractableState(bool state);
  // Price labels read " 150": a blank, then the price.
  void ShowPrice(int price);

 private:
  void TakeButton();

  Engine::Ref<Engine::UI::Button> _button;
  bool _isEnabled = true;
  bool _isTutorialEnabled = true;
};

}  // namespace Vantor::Merge

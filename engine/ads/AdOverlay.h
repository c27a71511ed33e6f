#pragma once
// The ad on screen as the player sees it: a full-screen backdrop above every
// other canvas with the seconds left, a "Test ad" caption in testing mode,
// and a close button while the ad may be closed. Tapping the backdrop is a
// click on the ad. Put one on a surviving object; it builds its own canvas.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

namespace UI {
class Button;
class Text;
}  // namespace UI

class AdOverlay : public Component {
 public:
  static constexpr int SortingOrder = 1000;  // above every canvas of the game

  bool IsVisible() const;
  UI::Text* Countdown() const { return _countdown.Get(); }
  UI::Text* Caption() const { return _caption.Get(); }
  UI::Button* CloseButton() const { return _close.Get(); }
  UI::Button* AdArea() const { return _adArea.Get(); }

  void Awake() override;
  // The SDK changes what is on screen in its frame hook, before the ticks, so
  // the overlay drawn at the end of a frame always matches the SDK.
  void Update() override;

 private:
  Ref<GameObject> _panel;
  Ref<UI::Button> _adArea;
  Ref<UI::Button> _close;
  Ref<UI::Text> _caption;
  Ref<UI::Text> _countdown;
};

}  // namespace Engine

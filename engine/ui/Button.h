#pragma once
// A clickable control: runs its listeners on a click while interactable, and
// shows whether it is usable by tinting its target graphic.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine::UI {

class Graphic;

struct ButtonColors {
  Color normalColor = Color::White();
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component, public IPointerClickHandler {
 public:
  // Listeners code adds at run time; removing all of them leaves the content's.
  Event<>& OnClick() { return _onClick; }
  // Listeners the scene content sets; they run first and stay.
  void AddContentListener(std::function<void()> listener) { _contentListeners.push_back(std::move(listener)); }

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable, and no enclosing canvas group forbids it.
  bool IsInteractable() const;
  ButtonColors Colors() const { return _colors; }
  void SetColors(ButtonColors colors);
  // The graphic on the button's own object unless content chose another.
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  // Tints the target graphic with the colour of the current state.
  void RefreshColors();

  void OnPointerClick(const PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override { RefreshColors(); }

 private:
  Event<> _onClick;
  std::vector<std::function<void()>> _contentListeners;
  bool _interactable = true;
  bool _targetChosen = false;
  ButtonColors _colors;
  Ref<Graphic> _targetGraphic;
};

}  // namespace Engine::UI

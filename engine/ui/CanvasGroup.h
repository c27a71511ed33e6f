#pragma once
// Fades and locks a whole branch of interface elements at once. Groups inside
// groups multiply their alphas; any group that says no wins.
#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  // What the enabled groups on an object and its ancestors make of it.
  static float AlphaOf(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  void OnEnable() override { RefreshButtons(); }
  void OnDisable() override { RefreshButtons(); }

 private:
  void RefreshButtons();

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace Engine::UI

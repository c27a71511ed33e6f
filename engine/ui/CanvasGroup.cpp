/*
 * Answers questions about a branch by walking from an object up through its ancestors and
 * combining the enabled groups found there. Nothing is cached, so a changed alpha or raycast flag
 * counts at the next query. Interactability is also pushed: buttons below the group are told to
 * refresh their colours.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"

namespace Engine::UI {
namespace {
template <class Visit>
void ForEachEnabledGroup(const GameObject& object, Visit visit) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent())
    for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
      if (group->Enabled()) visit(*group);
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

void CanvasGroup::SetInteractable(bool interactable) {
  _interactable = interactable;
  RefreshButtons();
}

void CanvasGroup::RefreshButtons() {
  for (Button* button : gameObject().GetComponentsInChildren<Button>(true)) button->RefreshColors();
}

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  // Starting from 1, a group at 0.5 inside another at 0.5 gives 0.25; with no enabled group the
  // result stays 1.
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) { alpha *= group._alpha; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group._interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group._blocksRaycasts; });
  return allowed;
}

}  // namespace Engine::UI

#pragma once
// One-line dressings for interface elements built elsewhere: a pulse on
// click, a slide in from a side of the screen, a world label that faces the
// camera.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ButtonAnimation.h"
#include "game/shell/UIAppearance.h"
#include "game/shell/UILookAtCamera.h"

namespace Content::Ui {

// A short swell and back on every click of the element.
ButtonAnimation* AddClickPulse(Engine::GameObject& element);
// The panel slides in from `side` each time it is shown. The root of its
// hierarchy must be a screen canvas whose scaler matches strictly between 0 and 1.
UIAppearance* AddSlideIn(Engine::UI::RectTransform& panel, UIAppearance::AppearSide side);
UILookAt::UILookAtCamera* AddFaceCamera(Engine::GameObject& label);

}  // namespace Content::Ui

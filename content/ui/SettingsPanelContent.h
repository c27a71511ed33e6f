#pragma once
// The settings corner of a scene: the settings button, the panel it opens
// with the music and sound switches, the background music and the
// screenshot button.
#include "engine/core/Transform.h"

namespace Content {

// On a screen canvas at the root of its hierarchy (its scaler's match value
// strictly between 0 and 1, as UiFactory makes them): the settings button in
// the top-right corner; the panel on a screen canvas of its own, above every
// other canvas of the scene.
void BuildSettingsButtonAndPanel(Engine::Transform& canvas);
// A small button in the top-left corner that saves a numbered screenshot.
void BuildScreenShotButton(Engine::Transform& canvas);
// Both, and the music playing from the scene's start: one call per scene.
void BuildSettingsAndSound(Engine::Transform& canvas);

}  // namespace Content

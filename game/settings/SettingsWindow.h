#pragma once
// A settings view that is no panel of its own, with its labels in the player's language.
#include "engine/core/Component.h"
#include "game/settings/SettingsLabels.h"

class SettingsWindow : public SettingsLabels<Engine::Component> {};

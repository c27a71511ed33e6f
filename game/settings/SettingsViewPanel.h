#pragma once
// The settings panel: shown and hidden as a panel, with its labels in the player's language.
#include "game/settings/SettingsLabels.h"
#include "game/shell/ViewPanel.h"

class SettingsViewPanel : public SettingsLabels<ViewPanel> {};

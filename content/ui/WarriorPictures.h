#pragma once
// Flat pictures of the four kinds, drawn from interface shapes in the colours
// of their models: on the board's purchase buttons and the battle's kind buttons.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progress/WarriorType.h"

namespace Content::Ui {

// The kind's picture on a light disc 110 across, named "Icon", centred at `position` in `parent`.
Engine::UI::Image* WarriorPicture(Engine::Transform& parent, WarriorType kind, Engine::Vector2 position);

}  // namespace Content::Ui

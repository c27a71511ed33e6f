/*
 * Ties the board's layer numbers to names and builds the ray masks from those names, so Name has
 * to run before either mask is asked for.
 */
#include "content/scenes/BoardLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "game/board/CellsField.h"

namespace Content::Scenes::BoardLayers {

void Name() {
  Engine::Layers::SetName(Cell, Vantor::Merge::CellsField::CellLayer);
  Engine::Layers::SetName(LockedCell, "LockedCell");
  Engine::Layers::SetName(BoardArea, "BoardArea");
}

int PickUpMask() { return Engine::LayerMask::GetMask({Vantor::Merge::CellsField::CellLayer}); }

// LockedCell is left out, so the drag ray passes through unbought cells.
int MoveMask() { return Engine::LayerMask::GetMask({Vantor::Merge::CellsField::CellLayer, "BoardArea"}); }

}  // namespace Content::Scenes::BoardLayers

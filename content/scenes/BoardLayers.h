#pragma once
// The physics layers of the board: cells on the board (the pick-up ray), extra
// cells not yet bought (hit by no ray), and the area a dragged warrior can be
// carried over (the drag ray, with the cells).
namespace Content::Scenes::BoardLayers {

inline constexpr int Cell = 8;  // named as the board names it when it adds a cell
inline constexpr int LockedCell = 9;
inline constexpr int BoardArea = 10;

// Gives the layers their names (the same every time).
void Name();
int PickUpMask();
int MoveMask();

}  // namespace Content::Scenes::BoardLayers

#pragma once
// How many cells the merge board has and where the trash is among them: the
// starting cells row by row, then the trash, then one cell per cell bought.
namespace Content::Scenes::BoardCells {

inline constexpr int Columns = 4;
inline constexpr int StartingRows = 3;
inline constexpr int Starting = Columns * StartingRows;
inline constexpr int Trash = Starting;
// One row of extra cells is on offer.
inline constexpr int OnOffer = Columns;
inline constexpr int OfANewBoard = Starting + 1;
inline constexpr int OfAFullBoard = OfANewBoard + OnOffer;

}  // namespace Content::Scenes::BoardCells

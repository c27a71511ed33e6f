#pragma once
// The bands of the board's screen that belong to the interface, in units of
// the reference layout from the screen's edges. The camera frames the board
// between them, so no control and no tutorial hint ever lies over a cell.
namespace Content::Scenes::BoardLayout {

// The currency counter, the settings and screenshot buttons, and the hints hanging under them.
inline constexpr float TopBand = 360;
// The purchase buttons, the battle button above them, and the hints above that.
inline constexpr float BottomBand = 600;
inline constexpr float SideBand = 24;

// Centre heights of the rows, from the nearer edge.
inline constexpr float TopBarRow = 95;
inline constexpr float TopHintRow = 268;
inline constexpr float PurchaseRow = 150;
inline constexpr float BattleRow = 355;
inline constexpr float BottomHintRow = 515;

}  // namespace Content::Scenes::BoardLayout

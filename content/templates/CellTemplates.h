#pragma once
// The board's cells: a block to stand on, its stand point, its three markings
// on a world-space canvas lying on its top, and a physics box for the rays.
namespace Engine {
class TemplateLibrary;
}

namespace Content::Templates {

inline constexpr const char* CellTemplate = "Cell";
inline constexpr const char* TrashCellTemplate = "TrashCell";
// Width and depth of a cell block; its top face is at height 0.5 above its root.
inline constexpr float CellSize = 1.9f;

void RegisterCellTemplates(Engine::TemplateLibrary& templates);

}  // namespace Content::Templates

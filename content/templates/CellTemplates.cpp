/*
 * Builds the board's two kinds of cell, the plain one and the trash one. Both go through one
 * function template, which sets up the block, its collider, the cell component, the stand point
 * and the markings canvas in that order. The markings step stores the highlight handler in the
 * cell, and the trash builder reads it back from there to find the canvas for its cross, so it can
 * only run after the common build.
 */
#include "content/templates/CellTemplates.h"

#include "content/templates/EffectTemplates.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Cell.h"
#include "game/board/TrashCell.h"

namespace Content::Templates {
namespace {

using Engine::Color;
using Engine::Vector3;

constexpr float MarkingUnits = 100.0f;  // canvas units per metre

Engine::UI::Image* Marking(Engine::Transform& canvas, const char* name, Color color) {
  Engine::UI::Image* image =
      Ui::Panel(canvas, name, Ui::Place::Fill(), color, Engine::UI::ImageShape::RoundedRectangle);
  // In canvas units: 18 of the 190 along a side, which is 0.18 metres on the block.
  image->SetCornerRadius(18);
  // The cell is hit through its physics box, so its images stay out of the pointer's way.
  image->SetRaycastTarget(false);
  return image;
}

// The markings lie on the top face, readable from the camera's side.
Engine::GameObject* BuildMarkings(Engine::GameObject& root, Vantor::Merge::Cell& cell) {
  Engine::GameObject* canvasObject = Engine::Runtime::Current().CreateObject("Markings", &root.transform());
  // The block's top is at 0.5; the extra 0.01 keeps the canvas from flickering in the same plane.
  canvasObject->transform().SetLocalPosition({0, 0.51f, 0});
  canvasObject->transform().SetLocalEulerAngles({90, 0, 0});
  canvasObject->transform().SetLocalScale(Vector3::One() * (1.0f / MarkingUnits));
  // A side of 1.9 * 100 = 190 units, scaled by 1/100, comes back to 1.9 metres, so the canvas
  // covers the block's top exactly.
  Engine::UI::RectTransform::Of(*canvasObject).SetSizeDelta({CellSize * MarkingUnits, CellSize * MarkingUnits});
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
  auto* highlights = canvasObject->AddComponent<Vantor::Merge::HighlightHandler>();
  highlights->_canvas = canvas;
  highlights->_initialCellImage = Marking(canvasObject->transform(), "InitialMarking", Color::FromHex("#FFD23F"));
  highlights->_currentCellImage = Marking(canvasObject->transform(), "CurrentMarking", Color::FromHex("#FFFFFF"));
  highlights->_mergeableImage = Marking(canvasObject->transform(), "MergeableMarking", Color::FromHex("#3DDC84"));
  cell._highlightHandler = highlights;
  return canvasObject;
}

// CellKind has to be a Cell or derive from it, because the markings are handed over through a Cell
// reference.
template <class CellKind>
CellKind* BuildCell(Engine::GameObject& root, Color blockColor) {
  auto* renderer = root.AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMesh(Engine::MeshFactory::Box({CellSize, 1, CellSize}));
  renderer->SetSharedMaterial(Engine::Material::Create("CellBlock", blockColor));
  root.AddComponent<Engine::BoxCollider>()->SetSize({CellSize, 1, CellSize});
  auto* cell = root.AddComponent<CellKind>();
  Engine::GameObject* point = Engine::Runtime::Current().CreateObject("CellPoint", &root.transform());
  cell->_cellPoint = point->AddComponent<CentralCellPoint>();
  cell->_cellPoint->PlaceOnTopOfParent();
  BuildMarkings(root, *cell);
  return cell;
}

void BuildTrashCell(Engine::GameObject& root) {
  auto* trash = BuildCell<Vantor::Merge::TrashCell>(root, Color::FromHex("#8C3B3B"));
  trash->_mergeParticle = TrashParticle;
  Engine::Transform& markings = trash->_highlightHandler->transform();
  // A plus turned by 45 degrees reads as a cross; its 120 units make 1.2 metres, inside the 1.9 of
  // the block.
  Engine::UI::Image* cross = Ui::Panel(markings, "TrashMark", Ui::Place::At({0.5f, 0.5f}, {0, 0}, {120, 120}),
                                       Color::FromHex("#F4E9E1"), Engine::UI::ImageShape::Plus);
  cross->SetRaycastTarget(false);
  cross->transform().SetLocalEulerAngles({0, 0, 45});
}

}  // namespace

void RegisterCellTemplates(Engine::TemplateLibrary& templates) {
  templates.Register(CellTemplate, [](Engine::GameObject& root) {
    BuildCell<Vantor::Merge::Cell>(root, Color::FromHex("#D9C8A0"))->_mergeParticle = MergeParticle;
  });
  templates.Register(TrashCellTemplate, &BuildTrashCell);
}

}  // namespace Content::Templates

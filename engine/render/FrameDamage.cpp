#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine::Render {
namespace {
constexpr size_t None = static_cast<size_t>(-1);

// Calls `differs(i, j)` for the elements of `before` (i) and `after` (j) that
// are not the same in both. Of equal length, they are paired one to one;
// otherwise everything between the common start and the common end differs
// (an element put in or taken out). Either way the elements that stay keep
// their order.
template <typename T, typename Differs>
void ForEachChange(std::span<const T> before, std::span<const T> after, Differs differs) {
  if (before.size() == after.size()) {
    for (size_t i = 0; i < before.size(); ++i)
      if (!(before[i] == after[i])) differs(i, i);
    return;
  }
  size_t start = 0;
  while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
  size_t end = 0;
  while (end < before.size() - start && end < after.size() - start &&
         before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  for (size_t i = start; i < before.size() - end; ++i) differs(i, None);
  for (size_t j = start; j < after.size() - end; ++j) differs(None, j);
}

void AddMesh(ScreenArea& area, const Matrix4x4& toClip, const DrawnFrame& frame, size_t index) {
  area.AddSphere(toClip, frame.meshReach[index]);
  area.AddSphere(toClip, frame.shadowReach[index]);
}

std::span<const UiVertex> Triangle(const UiLayer& layer, size_t index) {
  return std::span<const UiVertex>(layer.vertices).subspan(index * 3, 3);
}

struct TriangleView {
  std::span<const UiVertex> corners;
  bool operator==(const TriangleView& other) const { return std::ranges::equal(corners, other.corners); }
};

std::vector<TriangleView> Triangles(const UiLayer& layer) {
  std::vector<TriangleView> triangles(layer.vertices.size() / 3);
  for (size_t i = 0; i < triangles.size(); ++i) triangles[i].corners = Triangle(layer, i);
  return triangles;
}

void AddVertices(ScreenArea& area, const Matrix4x4& toClip, std::span<const UiVertex> vertices) {
  for (const UiVertex& vertex : vertices) area.AddPoint(toClip, vertex.position);
}

// Canvas layers draw one after another; within two versions of a layer placed
// alike only the triangles that differ count.
void AddLayerChanges(ScreenArea& area, const Matrix4x4& toClip, const std::vector<UiLayer>& before,
                     const std::vector<UiLayer>& after) {
  ForEachChange<UiLayer>(before, after, [&](size_t i, size_t j) {
    if (i != None && j != None && before[i].transform.m == after[j].transform.m) {
      const std::vector<TriangleView> old = Triangles(before[i]);
      const std::vector<TriangleView> now = Triangles(after[j]);
      const Matrix4x4 placed = toClip * after[j].transform;
      ForEachChange<TriangleView>(old, now, [&](size_t a, size_t b) {
        if (a != None) AddVertices(area, placed, old[a].corners);
        if (b != None) AddVertices(area, placed, now[b].corners);
      });
      return;
    }
    if (i != None) AddVertices(area, toClip * before[i].transform, before[i].vertices);
    if (j != None) AddVertices(area, toClip * after[j].transform, after[j].vertices);
  });
}

void AddParticles(ScreenArea& area, const Matrix4x4& toClip, const std::vector<Particle>& particles) {
  // A billboard's corners lie within its size from its centre.
  for (const Particle& particle : particles) area.AddSphere(toClip, {particle.position, particle.size});
}

bool SameWhole(const DrawnFrame& before, const DrawnFrame& after) {
  const DrawList& a = before.list;
  const DrawList& b = after.list;
  return before.width == after.width && before.height == after.height && a.view.m == b.view.m &&
         a.projection.m == b.projection.m && a.clearColor == b.clearColor && a.lighting == b.lighting;
}

// The opaque order with only the geometries in `kept` (sorted).
std::vector<std::uint64_t> OnlyThe(const std::vector<std::uint64_t>& kept, const std::vector<std::uint64_t>& order) {
  std::vector<std::uint64_t> only;
  for (std::uint64_t geometry : order)
    if (std::ranges::binary_search(kept, geometry)) only.push_back(geometry);
  return only;
}

// An instance left where it was: its geometry, and the pixels it can draw.
struct StillFigure {
  std::uint64_t geometry;
  ScreenRect rect;
};

// Where figures left in place meet figures of a geometry that swapped turns
// with theirs between the two orders; `figures` sorted by geometry. A
// geometry in only one of the orders has no figure left in place that is
// seen (it would be seen in both), so it meets nothing.
ScreenRect WhereSwappedTurnsMeet(const std::vector<StillFigure>& figures, const std::vector<std::uint64_t>& before,
                                 const std::vector<std::uint64_t>& after) {
  struct Turns {
    std::uint64_t geometry;
    std::ptrdiff_t after;
  };
  std::vector<Turns> turns;  // in the order before
  for (std::uint64_t geometry : before)
    if (const auto at = std::ranges::find(after, geometry); at != after.end()) turns.push_back({geometry, at - after.begin()});
  const auto figuresOf = [&](std::uint64_t geometry) {
    return std::ranges::equal_range(figures, geometry, {}, &StillFigure::geometry);
  };
  ScreenRect met;
  for (size_t i = 0; i < turns.size(); ++i)
    for (size_t j = i + 1; j < turns.size(); ++j) {
      if (turns[i].after < turns[j].after) continue;
      for (const StillFigure& one : figuresOf(turns[i].geometry))
        for (const StillFigure& other : figuresOf(turns[j].geometry)) met = Union(met, Intersection(one.rect, other.rect));
    }
  return met;
}
}  // namespace

ScreenParts ChangedArea(const DrawnFrame& before, const DrawnFrame& after) {
  ScreenArea area(after.width, after.height);
  if (!SameWhole(before, after)) return ScreenParts::One(ScreenRect::Whole(after.width, after.height));
  const Matrix4x4 viewProjection = after.list.projection * after.list.view;
  std::vector<bool> changed(after.list.meshes.size(), false);
  ForEachChange<MeshInstance>(before.list.meshes, after.list.meshes, [&](size_t i, size_t j) {
    if (i != None) AddMesh(area, viewProjection, before, i);
    if (j != None) {
      AddMesh(area, viewProjection, after, j);
      changed[j] = true;
    }
  });
  // Where two figures left in place draw at one depth, the one drawn last
  // shows: if their geometries swapped turns, that pixel is drawn again.
  std::vector<std::uint64_t> stillGeometries;
  for (size_t j = 0; j < changed.size(); ++j)
    if (!changed[j]) stillGeometries.push_back(after.meshGeometry[j]);
  std::ranges::sort(stillGeometries);
  const std::vector<std::uint64_t> stillBefore = OnlyThe(stillGeometries, before.opaqueOrder);
  const std::vector<std::uint64_t> stillAfter = OnlyThe(stillGeometries, after.opaqueOrder);
  ScreenRect swapped;
  if (stillBefore != stillAfter) {
    std::vector<StillFigure> still;
    for (size_t j = 0; j < changed.size(); ++j) {
      if (changed[j]) continue;
      ScreenArea drawn(after.width, after.height);
      drawn.AddSphere(viewProjection, after.meshReach[j]);
      still.push_back({after.meshGeometry[j], drawn.Rect()});
    }
    std::ranges::stable_sort(still, {}, &StillFigure::geometry);
    swapped = WhereSwappedTurnsMeet(still, stillBefore, stillAfter);
  }
  if (before.list.particles != after.list.particles) {
    AddParticles(area, viewProjection, before.list.particles);
    AddParticles(area, viewProjection, after.list.particles);
  }
  AddLayerChanges(area, viewProjection, before.list.worldCanvases, after.list.worldCanvases);
  ScreenArea screen(after.width, after.height);
  AddLayerChanges(screen, Matrix4x4::Identity(), before.list.screenCanvases, after.list.screenCanvases);
  return ScreenParts::OneOrTwo(Union(area.Rect(), swapped), screen.Rect(), after.width, after.height);
}

}  // namespace Engine::Render

/*
 * Stores triangle geometry and checks each array against the current positions before accepting
 * it, so stored indices stay within the vertices. Positions therefore go in first, then normals,
 * colours and triangles. Every accepted change ends by raising the version, while a rejected one
 * throws before anything is stored.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
std::uint64_t NextMeshId() {
  // Atomic, so meshes made on different threads still get different ids; counting starts at 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(NextMeshId()) {}

void Mesh::SetVertices(std::vector<Vector3> positions) {
  _positions = std::move(positions);
  _bounds = Bounds::Around(_positions);
  // Only the count is compared: moving the same number of vertices keeps the old normals, so call
  // RecalculateNormals if the shape changed.
  if (_normals.size() != _positions.size()) _normals.clear();
  if (_colors.size() != _positions.size()) _colors.clear();
  // One index out of range drops all sub-meshes, not just its own. Shrinking from 4 vertices to 3
  // clears everything if index 3 is used anywhere.
  const bool stale = std::any_of(_subMeshes.begin(), _subMeshes.end(), [&](const auto& indices) {
    return std::any_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= _positions.size(); });
  });
  if (stale) _subMeshes.clear();
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (normals.size() != _positions.size())
    throw ArgumentException(fmt::format("Mesh {0}: {1} normals for {2} vertices", _name, normals.size(), _positions.size()));
  _normals = std::move(normals);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (colors.size() != _positions.size())
    throw ArgumentException(fmt::format("Mesh {0}: {1} colours for {2} vertices", _name, colors.size(), _positions.size()));
  _colors = std::move(colors);
  Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) throw ArgumentOutOfRangeException(fmt::format("Mesh {0}: sub-mesh {1}", _name, subMesh));
  if (indices.size() % 3 != 0)
    throw ArgumentException(fmt::format("Mesh {0}: {1} indices are not whole triangles", _name, indices.size()));
  for (std::uint32_t index : indices)
    if (index >= _positions.size())
      throw ArgumentOutOfRangeException(fmt::format("Mesh {0}: index {1} past {2} vertices", _name, index, _positions.size()));
  if (static_cast<int>(_subMeshes.size()) <= subMesh) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
  _subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
  Changed();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
  // Gives the returned reference something lasting to point at when the sub-mesh does not exist.
  static const std::vector<std::uint32_t> none;
  return subMesh >= 0 && subMesh < SubMeshCount() ? _subMeshes[static_cast<size_t>(subMesh)] : none;
}

std::vector<std::uint32_t> Mesh::AllTriangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& indices : _subMeshes) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

// Faces are summed per vertex index, so triangles sharing a vertex blend smoothly, while corners
// duplicated at the same position keep separate normals and a hard edge.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(_positions.size(), Vector3::Zero());
  for (const auto& indices : _subMeshes)
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3 a = _positions[indices[i]];
      // The winding decides the sign: swapping two corners turns the normal round. A triangle
      // without area adds nothing.
      const Vector3 face = Vector3::Cross(_positions[indices[i + 1]] - a, _positions[indices[i + 2]] - a);
      for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += face;  // the cross product's length weights by area
    }
  for (Vector3& n : normals) n = n.Normalized();
  _normals = std::move(normals);
  Changed();
}

}  // namespace Engine

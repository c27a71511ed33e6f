#pragma once
// Triangle geometry for renderers and convex colliders: positions, one normal
// per position, optional vertex colours, and one or more lists of triangle
// indices (sub-meshes, one per material slot of a renderer). Triangles wind
// counter-clockwise seen from the side their normal faces. `Id` and `Version`
// let a GPU cache know the geometry and notice when it changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh");

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::uint64_t Id() const { return _id; }
  std::uint32_t Version() const { return _version; }

  // Replaces the vertices, dropping normals, colours and triangles that no longer fit.
  void SetVertices(std::vector<Vector3> positions);
  // Each throws ArgumentException unless it has one entry per vertex.
  void SetNormals(std::vector<Vector3> normals);
  void SetColors(std::vector<Color> colors);
  // Throws ArgumentException for an index count not a multiple of three or an
  // index past the vertices. Sub-meshes in between are made empty.
  void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);

  const std::vector<Vector3>& Vertices() const { return _positions; }
  const std::vector<Vector3>& Normals() const { return _normals; }
  const std::vector<Color>& Colors() const { return _colors; }  // empty when the mesh has none
  int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
  // Every sub-mesh's indices, in order.
  std::vector<std::uint32_t> AllTriangles() const;
  const Bounds& GetBounds() const { return _bounds; }

  // Smooth normals: each vertex the area-weighted average of its triangles' faces.
  void RecalculateNormals();

 private:
  void Changed() { ++_version; }

  std::string _name;
  std::uint64_t _id;
  std::uint32_t _version = 0;
  std::vector<Vector3> _positions;
  std::vector<Vector3> _normals;
  std::vector<Color> _colors;
  std::vector<std::vector<std::uint32_t>> _subMeshes;
  Bounds _bounds;
};

}  // namespace Engine

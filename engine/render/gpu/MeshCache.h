#pragma once
// Private: GPU buffers of the sub-meshes drawn lately. Sub-meshes with the
// same vertices and triangles share one geometry, whichever mesh object holds
// them, so that every copy of a model built again from the same recipe draws
// in one instanced call with the others. A mesh is read again when its
// version changes; what goes unused for a while is dropped. Every vertex
// array reads per-instance data from one shared buffer. Each geometry goes up
// twice, with the vertices its triangles use merged where they are equal: all
// of each vertex for lit drawing, only the positions for shadows (the faces of
// a low-poly model meet at corners that differ only in their normals), so that
// a software vertex stage shades each shared corner once.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace Engine::Render {

class MeshCache {
 public:
  // Per instance: model matrix, normal matrix columns, colour, emission with the unlit flag.
  static constexpr int InstanceFloats = 16 + 9 + 4 + 4;

  // What lit drawing reads, or what shadows read.
  enum class Use { Lit, Shadow };

  // Vertices and triangles on the GPU for one use.
  struct Buffers {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
  };

  // Uploaded vertices and triangles; `order` numbers geometries as they are first seen.
  struct Geometry {
    Buffers lit;
    Buffers shadow;
    int indexCount = 0;
    std::uint64_t order = 0;
    std::uint64_t contentHash = 0;
    // A sphere around every vertex, in the mesh's own space.
    Vector3 boundsCentre;
    float boundsRadius = 0;
    std::vector<float> vertices;  // kept to tell geometries with the same hash apart
    std::vector<std::uint32_t> indices;
    std::uint64_t lastUsed = 0;
  };

  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The geometry of a sub-mesh, uploaded when none holds the same content yet.
  const Geometry& Resolve(const Mesh& mesh, int subMesh);
  // Binds the geometry's vertex array for the use and returns its index count.
  int Bind(const Geometry& geometry, Use use);
  unsigned InstanceBuffer() const { return _instanceBuffer; }
  // Forgets meshes and geometries not used during the last few frames.
  void EndFrame();
  size_t GeometryCount() const { return _geometries.size(); }

 private:
  struct MeshEntry {
    std::uint32_t version = 0;
    Geometry* geometry = nullptr;
    std::uint64_t lastUsed = 0;
  };
  Geometry& FindOrUpload(const Mesh& mesh, int subMesh);
  static void SurroundVertices(Geometry& geometry, const std::vector<Vector3>& positions);
  void Upload(Geometry& geometry) const;
  // Vertex attributes read per instance, from the shared buffer.
  void PointAtInstances(Use use) const;
  static void Release(const Geometry& geometry);

  std::unordered_map<std::uint64_t, MeshEntry> _meshes;  // by mesh id and sub-mesh
  std::unordered_multimap<std::uint64_t, std::unique_ptr<Geometry>> _geometries;  // by content hash
  unsigned _instanceBuffer = 0;
  std::uint64_t _frame = 0;
  std::uint64_t _nextOrder = 0;
};

}  // namespace Engine::Render

#pragma once
// Private: GPU buffers of the sub-meshes drawn lately, uploaded on first use
// and again when their mesh's version changes, dropped when unused for a while.
// Every vertex array reads per-instance data from one shared buffer.
#include <cstdint>
#include <unordered_map>

#include "engine/graphics/Mesh.h"

namespace Engine::Render {

class MeshCache {
 public:
  // Per instance: model matrix, normal matrix columns, colour, emission with the unlit flag.
  static constexpr int InstanceFloats = 16 + 9 + 4 + 4;

  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // Binds the sub-mesh's vertex array and returns its index count.
  int Bind(const Mesh& mesh, int subMesh);
  unsigned InstanceBuffer() const { return _instanceBuffer; }
  // Forgets geometries not bound during the last few frames.
  void EndFrame();

 private:
  struct Entry {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    std::uint32_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  void Upload(const Mesh& mesh, int subMesh, Entry& entry);
  static void Release(const Entry& entry);

  std::unordered_map<std::uint64_t, Entry> _entries;
  unsigned _instanceBuffer = 0;
  std::uint64_t _frame = 0;
};

}  // namespace Engine::Render

#include "engine/render/gpu/MeshCache.h"

#include <vector>

#include "engine/render/gpu/Gl.h"

namespace Engine::Render {
namespace {
constexpr std::uint64_t FramesKeptUnused = 120;
// Attribute slots shared with the mesh shader.
constexpr GLuint PositionSlot = 0;
constexpr GLuint NormalSlot = 1;
constexpr GLuint ModelSlot = 2;         // four columns: 2..5
constexpr GLuint NormalMatrixSlot = 6;  // three columns: 6..8
constexpr GLuint ColorSlot = 9;
constexpr GLuint VertexColorSlot = 10;
constexpr GLuint EmissionSlot = 11;
constexpr int VertexFloats = 3 + 3 + 4;  // position, normal, colour

void* Offset(size_t floats) { return reinterpret_cast<void*>(floats * sizeof(float)); }
}  // namespace

MeshCache::MeshCache() { glGenBuffers(1, &_instanceBuffer); }

MeshCache::~MeshCache() {
  for (auto& [id, entry] : _entries) Release(entry);
  glDeleteBuffers(1, &_instanceBuffer);
}

void MeshCache::Release(const Entry& entry) {
  glDeleteVertexArrays(1, &entry.vertexArray);
  glDeleteBuffers(1, &entry.vertexBuffer);
  glDeleteBuffers(1, &entry.indexBuffer);
}

int MeshCache::Bind(const Mesh& mesh, int subMesh) {
  // Meshes have a handful of sub-meshes at most.
  auto [it, created] = _entries.try_emplace(mesh.Id() * 64 + static_cast<std::uint64_t>(subMesh));
  Entry& entry = it->second;
  if (created || entry.version != mesh.Version()) Upload(mesh, subMesh, entry);
  entry.lastUsed = _frame;
  glBindVertexArray(entry.vertexArray);
  return entry.indexCount;
}

void MeshCache::Upload(const Mesh& mesh, int subMesh, Entry& entry) {
  if (entry.vertexArray == 0) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
  }
  entry.version = mesh.Version();
  const std::vector<std::uint32_t>& indices = mesh.Triangles(subMesh);
  entry.indexCount = static_cast<int>(indices.size());
  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const auto& colors = mesh.Colors();
  std::vector<float> vertices;
  vertices.reserve(positions.size() * VertexFloats);
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vector3 p = positions[i];
    const Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
    const Color c = i < colors.size() ? colors[i] : Color::White();
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
  }
  glBindVertexArray(entry.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei vertexStride = VertexFloats * sizeof(float);
  glEnableVertexAttribArray(PositionSlot);
  glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, vertexStride, Offset(0));
  glEnableVertexAttribArray(NormalSlot);
  glVertexAttribPointer(NormalSlot, 3, GL_FLOAT, GL_FALSE, vertexStride, Offset(3));
  glEnableVertexAttribArray(VertexColorSlot);
  glVertexAttribPointer(VertexColorSlot, 4, GL_FLOAT, GL_FALSE, vertexStride, Offset(6));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);

  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  constexpr GLsizei stride = InstanceFloats * sizeof(float);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(ModelSlot + column);
    glVertexAttribPointer(ModelSlot + column, 4, GL_FLOAT, GL_FALSE, stride, Offset(column * 4));
    glVertexAttribDivisor(ModelSlot + column, 1);
  }
  for (GLuint column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(NormalMatrixSlot + column);
    glVertexAttribPointer(NormalMatrixSlot + column, 3, GL_FLOAT, GL_FALSE, stride, Offset(16 + column * 3));
    glVertexAttribDivisor(NormalMatrixSlot + column, 1);
  }
  glEnableVertexAttribArray(ColorSlot);
  glVertexAttribPointer(ColorSlot, 4, GL_FLOAT, GL_FALSE, stride, Offset(25));
  glVertexAttribDivisor(ColorSlot, 1);
  glEnableVertexAttribArray(EmissionSlot);
  glVertexAttribPointer(EmissionSlot, 4, GL_FLOAT, GL_FALSE, stride, Offset(29));
  glVertexAttribDivisor(EmissionSlot, 1);
  glBindVertexArray(0);
}

void MeshCache::EndFrame() {
  ++_frame;
  std::erase_if(_entries, [&](auto& item) {
    if (_frame - item.second.lastUsed <= FramesKeptUnused) return false;
    Release(item.second);
    return true;
  });
}

}  // namespace Engine::Render

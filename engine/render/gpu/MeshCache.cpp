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

int MeshCache::Bind(const MeshGeometry& geometry) {
  auto [it, created] = _entries.try_emplace(geometry.id);
  Entry& entry = it->second;
  if (created || entry.version != geometry.version) Upload(geometry, entry);
  entry.lastUsed = _frame;
  glBindVertexArray(entry.vertexArray);
  return entry.indexCount;
}

void MeshCache::Upload(const MeshGeometry& geometry, Entry& entry) {
  if (entry.vertexArray == 0) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
  }
  entry.version = geometry.version;
  entry.indexCount = static_cast<int>(geometry.indices.size());
  std::vector<float> vertices;
  vertices.reserve(geometry.positions.size() * 6);
  for (size_t i = 0; i < geometry.positions.size(); ++i) {
    const Vector3 p = geometry.positions[i];
    const Vector3 n = i < geometry.normals.size() ? geometry.normals[i] : Vector3::Up();
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glBindVertexArray(entry.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(PositionSlot);
  glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), Offset(0));
  glEnableVertexAttribArray(NormalSlot);
  glVertexAttribPointer(NormalSlot, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), Offset(3));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
               geometry.indices.data(), GL_STATIC_DRAW);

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

/*
 * Keeps mesh geometry on the GPU and shares it between meshes with equal content. Resolve maps a
 * mesh and sub-mesh to its geometry, uploading when the mesh is new or its version has changed;
 * Bind then selects the vertex array for a lit or a shadow draw. Each geometry has two sets of
 * buffers, and every vertex array reads its per-instance data from the one instance buffer.
 * EndFrame advances the frame counter and frees what has gone unused. Creation, upload, release
 * and destruction all need the GL context current.
 */
#include "engine/render/gpu/MeshCache.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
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

// GL takes a byte offset into the bound buffer in the form of a pointer.
void* Offset(size_t floats) { return reinterpret_cast<void*>(floats * sizeof(float)); }

// The vertices the triangles use, each kept once: of each vertex the first
// `kept` of its floats, merged with an earlier one whose kept floats are the
// same bit for bit.
struct Merged {
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;
};

// The keys in `seen` are views into `vertices`, which must therefore stay unchanged while this
// runs. Each index must be below the number of vertices. One index comes out for each that goes
// in, in the same order, so the triangles survive the merge. A cube stored with 24 vertices for
// its separate face normals comes down to 8 when just the three position floats are kept.
Merged Merge(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices, size_t kept) {
  Merged merged;
  merged.indices.reserve(indices.size());
  std::unordered_map<std::string_view, std::uint32_t> seen;
  for (std::uint32_t index : indices) {
    const float* vertex = vertices.data() + static_cast<size_t>(index) * VertexFloats;
    const std::string_view key(reinterpret_cast<const char*>(vertex), kept * sizeof(float));
    // The size is read before the insertion, so a new vertex gets the next free number, which is
    // also its place in merged.vertices.
    const auto [it, fresh] = seen.try_emplace(key, static_cast<std::uint32_t>(seen.size()));
    if (fresh) merged.vertices.insert(merged.vertices.end(), vertex, vertex + kept);
    merged.indices.push_back(it->second);
  }
  return merged;
}

void ReleaseBuffers(const MeshCache::Buffers& buffers) {
  glDeleteVertexArrays(1, &buffers.vertexArray);
  glDeleteBuffers(1, &buffers.vertexBuffer);
  glDeleteBuffers(1, &buffers.indexBuffer);
}

// Returns with the new vertex array and vertex buffer still bound, which Upload relies on when it
// sets the attributes. The index buffer is bound after the vertex array because that binding is
// stored in it.
MeshCache::Buffers UploadMerged(const Merged& merged) {
  MeshCache::Buffers buffers;
  glGenVertexArrays(1, &buffers.vertexArray);
  glGenBuffers(1, &buffers.vertexBuffer);
  glGenBuffers(1, &buffers.indexBuffer);
  glBindVertexArray(buffers.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(merged.vertices.size() * sizeof(float)),
               merged.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(merged.indices.size() * sizeof(std::uint32_t)),
               merged.indices.data(), GL_STATIC_DRAW);
  return buffers;
}
}  // namespace

// The instance buffer must exist before the first upload, since each vertex array records it.
MeshCache::MeshCache() { glGenBuffers(1, &_instanceBuffer); }

MeshCache::~MeshCache() {
  for (auto& [hash, geometry] : _geometries) Release(*geometry);
  glDeleteBuffers(1, &_instanceBuffer);
}

void MeshCache::Release(const Geometry& geometry) {
  ReleaseBuffers(geometry.lit);
  ReleaseBuffers(geometry.shadow);
}

// The key leaves room for 64 sub-meshes per mesh: id 3 with sub-mesh 2 gives 194, and id 4 starts
// at 256. A sub-mesh of 64 or more would run into the next id's keys. The reference stays good
// until EndFrame drops the geometry.
const MeshCache::Geometry& MeshCache::Resolve(const Mesh& mesh, int subMesh) {
  // Meshes have a handful of sub-meshes at most.
  auto [it, created] = _meshes.try_emplace(mesh.Id() * 64 + static_cast<std::uint64_t>(subMesh));
  MeshEntry& entry = it->second;
  // A changed version only repoints the entry; the old geometry may still serve other meshes, and
  // otherwise ages out in EndFrame.
  if (created || entry.version != mesh.Version()) {
    entry.geometry = &FindOrUpload(mesh, subMesh);
    entry.version = mesh.Version();
  }
  // Both stamps are set together, so a geometry is at least as recent as any entry pointing at it.
  // EndFrame relies on this to leave no entry with a dangling pointer.
  entry.lastUsed = _frame;
  entry.geometry->lastUsed = _frame;
  return *entry.geometry;
}

MeshCache::Geometry& MeshCache::FindOrUpload(const Mesh& mesh, int subMesh) {
  // Built in full even when a twin is already cached, as the content itself is what gets compared;
  // if a twin is found this copy is dropped without touching the GPU.
  auto geometry = std::make_unique<Geometry>();
  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const auto& colors = mesh.Colors();
  geometry->vertices.reserve(positions.size() * VertexFloats);
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vector3 p = positions[i];
    // Normals or colours may be fewer than the positions: the rest point up and are white, which
    // leaves the vertex colour neutral.
    const Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
    const Color c = i < colors.size() ? colors[i] : Color::White();
    geometry->vertices.insert(geometry->vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
  }
  geometry->indices = mesh.Triangles(subMesh);
  const auto bytes = [](const auto& values) {
    return std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0]));
  };
  geometry->contentHash =
      std::hash<std::string_view>()(bytes(geometry->vertices)) * 31 + std::hash<std::string_view>()(bytes(geometry->indices));
  // Different contents can share a hash, so the hash merely narrows the search and the full
  // vertices and indices decide.
  const auto [first, last] = _geometries.equal_range(geometry->contentHash);
  for (auto it = first; it != last; ++it)
    if (it->second->vertices == geometry->vertices && it->second->indices == geometry->indices) return *it->second;
  // Numbers run in order of first upload; a mesh that finds a twin shares the twin's number.
  geometry->order = _nextOrder++;
  SurroundVertices(*geometry, positions);
  Upload(*geometry);
  // std::move is just a cast, so contentHash can still be read beside it. The map holds a pointer,
  // so the returned geometry keeps its address when the table grows.
  return *_geometries.emplace(geometry->contentHash, std::move(geometry))->second;
}

// Takes the middle of the bounding box, then the distance to the farthest vertex: a cube of side 2
// gets a radius of about 1.73. All the mesh's positions count, even those this sub-mesh does not
// use, so the ball may be larger than needed but not too small. Without positions the bounds keep
// their initial values.
void MeshCache::SurroundVertices(Geometry& geometry, const std::vector<Vector3>& positions) {
  if (positions.empty()) return;
  Vector3 least = positions.front();
  Vector3 most = positions.front();
  for (Vector3 p : positions) {
    least = {std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z)};
    most = {std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z)};
  }
  geometry.boundsCentre = (least + most) * 0.5f;
  for (Vector3 p : positions)
    geometry.boundsRadius = std::max(geometry.boundsRadius, Vector3::Distance(p, geometry.boundsCentre));
}

int MeshCache::Bind(const Geometry& geometry, Use use) {
  glBindVertexArray(use == Use::Lit ? geometry.lit.vertexArray : geometry.shadow.vertexArray);
  // One count serves both uses, because merging changes the number of vertices but not of indices.
  return geometry.indexCount;
}

void MeshCache::Upload(Geometry& geometry) const {
  geometry.indexCount = static_cast<int>(geometry.indices.size());
  geometry.lit = UploadMerged(Merge(geometry.vertices, geometry.indices, VertexFloats));
  constexpr GLsizei vertexStride = VertexFloats * sizeof(float);
  glEnableVertexAttribArray(PositionSlot);
  // The attribute remembers the vertex buffer bound at this moment, so PointAtInstances can bind
  // another one afterwards without disturbing it.
  glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, vertexStride, Offset(0));
  glEnableVertexAttribArray(NormalSlot);
  glVertexAttribPointer(NormalSlot, 3, GL_FLOAT, GL_FALSE, vertexStride, Offset(3));
  glEnableVertexAttribArray(VertexColorSlot);
  glVertexAttribPointer(VertexColorSlot, 4, GL_FLOAT, GL_FALSE, vertexStride, Offset(6));
  PointAtInstances(Use::Lit);

  // Shadows need positions alone, so vertices that differ just in normal or colour merge, and
  // fewer have to be transformed.
  geometry.shadow = UploadMerged(Merge(geometry.vertices, geometry.indices, 3));
  glEnableVertexAttribArray(PositionSlot);
  glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), Offset(0));
  PointAtInstances(Use::Shadow);
  // Unbound so that later buffer or attribute calls do not alter this vertex array.
  glBindVertexArray(0);
}

// Adds the per-instance attributes to whichever vertex array is bound. The offsets must match the
// order in which instances are written: 16 floats of model matrix, 9 of normal matrix from 16, 4
// of colour from 25 and 4 of emission from 29, which makes 33.
void MeshCache::PointAtInstances(Use use) const {
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  constexpr GLsizei stride = InstanceFloats * sizeof(float);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(ModelSlot + column);
    glVertexAttribPointer(ModelSlot + column, 4, GL_FLOAT, GL_FALSE, stride, Offset(column * 4));
    // A divisor of 1 moves on once per instance instead of once per vertex; a matrix needs it on
    // each of its columns.
    glVertexAttribDivisor(ModelSlot + column, 1);
  }
  // Shadows read only where each instance is placed.
  if (use == Use::Shadow) return;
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
}

void MeshCache::EndFrame() {
  ++_frame;
  // Something last used at frame 10 is kept while the counter reads up to 130 and goes when it
  // reaches 131.
  const auto stale = [&](std::uint64_t lastUsed) { return _frame - lastUsed > FramesKeptUnused; };
  std::erase_if(_meshes, [&](const auto& item) { return stale(item.second.lastUsed); });
  std::erase_if(_geometries, [&](const auto& item) {
    if (!stale(item.second->lastUsed)) return false;
    // The GL names are plain numbers that erasing the item would not free, so they are released
    // first.
    Release(*item.second);
    return true;
  });
}

}  // namespace Engine::Render

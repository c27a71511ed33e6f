#pragma once
// Everything one frame draws, in plain values: lit mesh instances, particles,
// and interface triangles for world-space and screen-space canvases. The scene
// walk fills it; the renderer turns it into GL calls. Nothing here needs a GPU.
#include <cstdint>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace Engine::Render {

// One sub-mesh placed in the world in one colour (times its vertex colours);
// emission adds on top, and unlit surfaces skip the lighting.
struct MeshInstance {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 model = Matrix4x4::Identity();
  Color color;
  bool castsShadow = true;
  Color emission = Color::Black();
  bool unlit = false;
  // Which mesh, and which of its contents, even once the mesh is gone.
  std::uint64_t meshId = 0;
  std::uint32_t meshVersion = 0;
  bool operator==(const MeshInstance& other) const;
};

struct Particle {
  Vector3 position;
  float size = 0.1f;
  Color color;
  bool operator==(const Particle&) const = default;
};

// One soft directional light over a sky/ground hemisphere, and the plane the
// flat shadows fall on.
struct Lighting {
  Vector3 towardsLight = Vector3(-0.35f, 0.85f, -0.4f).Normalized();
  Color lightColor{0.75f, 0.72f, 0.66f};
  Color skyColor{0.55f, 0.6f, 0.7f};
  Color groundColor{0.3f, 0.27f, 0.25f};
  float shadowPlaneHeight = 0;
  Color shadowColor{0, 0, 0, 0.28f};
  bool operator==(const Lighting&) const = default;
};

// `uv.x < 0` marks an untextured vertex (shapes, image fills); otherwise the
// uv samples the font atlas's coverage.
struct UiVertex {
  Vector3 position;
  Vector2 uv{-1, -1};
  Color color;
  bool operator==(const UiVertex&) const = default;
};

// Triangles of one canvas, in the canvas's own space, placed by `transform`
// (world placement for world-space canvases, pixels to clip space for the screen).
struct UiLayer {
  Matrix4x4 transform = Matrix4x4::Identity();
  std::vector<UiVertex> vertices;  // three per triangle, in drawing order
  bool operator==(const UiLayer& other) const { return transform.m == other.transform.m && vertices == other.vertices; }
};

struct DrawList {
  Matrix4x4 view = Matrix4x4::Identity();
  Matrix4x4 projection = Matrix4x4::Identity();
  Color clearColor{0.42f, 0.62f, 0.82f};
  Lighting lighting;
  std::vector<MeshInstance> meshes;
  std::vector<Particle> particles;
  std::vector<UiLayer> worldCanvases;
  std::vector<UiLayer> screenCanvases;  // in drawing order, the last on top

  void Clear();
  // Equal lists draw equal pictures.
  bool operator==(const DrawList& other) const;
};

}  // namespace Engine::Render

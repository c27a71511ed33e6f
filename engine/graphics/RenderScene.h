#pragma once
// What the renderer draws this frame, read from the loaded scenes: one entry
// per sub-mesh of every enabled renderer on an active object (with a mesh and
// a material in that slot), and every particle of every active effect. The
// pointers stay valid until the end of the frame.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace Engine {

class Material;
class Mesh;
class Renderer;
class Runtime;

struct MeshDraw {
  const Renderer* renderer = nullptr;
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4x4 localToWorld = Matrix4x4::Identity();
};

struct ParticleDraw {
  Vector3 position;
  float size = 0;
  Color color;
};

class RenderScene {
 public:
  static std::vector<MeshDraw> Meshes(Runtime& runtime);
  static std::vector<ParticleDraw> Particles(Runtime& runtime);
};

}  // namespace Engine

#pragma once
// Private: the lit meshes of a draw list. Instances sharing a geometry go out
// in one instanced call; opaque ones first, then their flat shadows on the
// ground plane, then the translucent ones from back to front.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gpu/MeshCache.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace Engine::Render {

class MeshPass {
 public:
  MeshPass();
  // Returns the draw calls issued.
  int Draw(const DrawList& list, MeshCache& cache);

 private:
  // Draws runs of consecutive instances that share a geometry.
  int DrawRuns(const std::vector<const MeshInstance*>& instances, MeshCache& cache);
  static Matrix4x4 ShadowProjection(const Lighting& lighting);

  ShaderProgram _shader;
  std::vector<float> _instanceData;
};

}  // namespace Engine::Render

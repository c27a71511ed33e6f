#pragma once
// Private: the lit meshes of a draw list. Instances sharing a geometry go out
// in one instanced call; opaque ones first (the geometry with the nearest
// instance first, so that hidden surfaces fail the depth test before they are
// shaded), then their flat shadows on the ground plane, then the translucent
// ones from back to front. Each instance's data is worked out once a frame,
// for its own draw and its shadow's, in buffers kept from frame to frame.
// What the camera cannot see is left out, and so is a shadow it cannot see.
// The triangles go to the rasteriser in slices as they are issued.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ScreenArea.h"
#include "engine/render/gpu/MeshCache.h"
#include "engine/render/gpu/RasteriserHandOver.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace Engine::Render {

class MeshPass {
 public:
  MeshPass();
  // Sorts the drawn instances into the three lists and works out their instance data.
  void Prepare(const DrawList& list, MeshCache& cache);
  // Draws the list last prepared; returns the draw calls issued.
  int Draw(const DrawList& list, MeshCache& cache);
  // Per instance of the list last prepared: the ball round what it draws of
  // itself, and round its shadow; none for what the camera cannot see.
  const std::vector<Sphere>& Reach() const { return _reach; }
  const std::vector<Sphere>& ShadowsReach() const { return _shadowReach; }
  // Per instance of the list last prepared: the order key of the geometry it
  // draws with, or NoGeometry when it draws nothing.
  const std::vector<std::uint64_t>& Geometries() const { return _geometries; }
  // The geometries of the opaque instances in the order they are drawn.
  const std::vector<std::uint64_t>& OpaqueOrder() const { return _opaqueOrder; }
  static constexpr std::uint64_t NoGeometry = static_cast<std::uint64_t>(-1);

 private:
  struct Prepared {
    const MeshCache::Geometry* geometry;
    float viewDepth;
  };
  struct LitUniforms {
    int viewProjection, towardsLight, lightColor, skyColor, groundColor;
  };
  struct ShadowUniforms {
    int viewProjection, flatten, shadowColor;
  };

  // Draws runs of consecutive instances (indices into the prepared ones) that share a geometry.
  int DrawRuns(const std::vector<size_t>& drawn, MeshCache& cache, MeshCache::Use use);

  ShaderProgram _lit;
  LitUniforms _litUniforms;
  ShaderProgram _shadow;
  ShadowUniforms _shadowUniforms;
  RasteriserHandOver _handOver;
  std::vector<Prepared> _prepared;
  std::vector<float> _instanceData;  // InstanceFloats per prepared instance
  std::vector<size_t> _opaque, _translucent, _casters;
  std::vector<float> _runData;
  std::unordered_map<const MeshCache::Geometry*, float> _nearest;
  std::vector<Sphere> _reach;
  std::vector<Sphere> _shadowReach;
  std::vector<std::uint64_t> _geometries;
  std::vector<std::uint64_t> _opaqueOrder;  // the opaque geometries' order keys, nearest instance first
};

}  // namespace Engine::Render

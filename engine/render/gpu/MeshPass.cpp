#include "engine/render/gpu/MeshPass.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/GroundShadow.h"
#include "engine/render/gpu/Gl.h"

namespace Engine::Render {
namespace {
// Wrapped diffuse over a sky/ground hemisphere: soft light with no black
// sides. Lit at the corners and blended across each triangle: flat faces come
// out as if lit at every pixel, curved ones within a few steps of it, and a
// software rasteriser then carries one colour per pixel instead of a normal,
// a colour and a glow to light again. Points go through one matrix at a
// time: multiplying the matrices for every vertex would cost four times the
// arithmetic.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aVertexColor;
layout(location = 11) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform vec3 uTowardsLight;
uniform vec4 uLightColor;
uniform vec4 uSkyColor;
uniform vec4 uGroundColor;
out vec4 vColor;
void main() {
  vec4 color = aColor * aVertexColor;
  vec3 n = normalize(aNormalMatrix * aNormal);
  float diffuse = max((dot(n, uTowardsLight) + 0.35) / 1.35, 0.0);
  vec3 ambient = mix(uGroundColor.rgb, uSkyColor.rgb, n.y * 0.5 + 0.5);
  vec3 lit = aEmission.w > 0.5 ? color.rgb : color.rgb * (ambient + uLightColor.rgb * diffuse);
  vColor = vec4(lit + aEmission.rgb, color.a);
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* FragmentSource = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Shadows need only where the flattened surface lands, so their vertices skip
// the lighting inputs: half the software vertex work of a figure's shadow.
constexpr const char* ShadowVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uFlatten;
void main() {
  gl_Position = uViewProjection * (uFlatten * (aModel * vec4(aPosition, 1.0)));
}
)";

constexpr const char* ShadowFragmentSource = R"(#version 330 core
uniform vec4 uShadowColor;
out vec4 fragColor;
void main() {
  fragColor = uShadowColor;
}
)";

constexpr float OpaqueAlpha = 0.999f;

// The space a view-projection shows, as six planes facing inwards: a sphere
// wholly outside one of them cannot reach a pixel.
class ViewVolume {
 public:
  explicit ViewVolume(const Matrix4x4& clip) {
    size_t next = 0;
    for (int axis = 0; axis < 3; ++axis)
      for (float side : {1.0f, -1.0f}) {
        Plane& plane = _planes[next++];
        plane.normal = {clip.At(3, 0) + side * clip.At(axis, 0), clip.At(3, 1) + side * clip.At(axis, 1),
                        clip.At(3, 2) + side * clip.At(axis, 2)};
        plane.offset = clip.At(3, 3) + side * clip.At(axis, 3);
        const float length = plane.normal.Magnitude();
        if (length <= 0) continue;
        plane.normal = plane.normal / length;
        plane.offset /= length;
      }
  }

  bool MayShow(Vector3 centre, float radius) const {
    return std::all_of(_planes.begin(), _planes.end(), [&](const Plane& plane) {
      return Vector3::Dot(plane.normal, centre) + plane.offset >= -radius;
    });
  }

 private:
  struct Plane {
    Vector3 normal;
    float offset = 0;
  };
  std::array<Plane, 6> _planes;
};

float LargestScale(const Matrix4x4& model) {
  float largest = 0;
  for (int column = 0; column < 3; ++column)
    largest = std::max(largest, Vector3(model.At(0, column), model.At(1, column), model.At(2, column)).Magnitude());
  return largest;
}

void AppendInstance(std::vector<float>& data, const MeshInstance& instance) {
  data.insert(data.end(), instance.model.m.begin(), instance.model.m.end());
  // Normals follow the inverse transpose, so squashed boxes still light right.
  const Matrix4x4 normalMatrix = instance.model.Inverse();
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) data.push_back(normalMatrix.At(column, row));
  data.insert(data.end(), {instance.color.r, instance.color.g, instance.color.b, instance.color.a});
  const Color glow = instance.emission;
  data.insert(data.end(), {glow.r, glow.g, glow.b, instance.unlit ? 1.0f : 0.0f});
}
}  // namespace

MeshPass::MeshPass()
    : _lit(VertexSource, FragmentSource),
      _litUniforms{_lit.Location("uViewProjection"), _lit.Location("uTowardsLight"), _lit.Location("uLightColor"),
                   _lit.Location("uSkyColor"), _lit.Location("uGroundColor")},
      _shadow(ShadowVertexSource, ShadowFragmentSource),
      _shadowUniforms{_shadow.Location("uViewProjection"), _shadow.Location("uFlatten"),
                      _shadow.Location("uShadowColor")},
      _handOver([] { glFlush(); }) {}

int MeshPass::DrawRuns(const std::vector<size_t>& drawn, MeshCache& cache, MeshCache::Use use) {
  constexpr size_t Floats = MeshCache::InstanceFloats;
  int calls = 0;
  size_t start = 0;
  while (start < drawn.size()) {
    const MeshCache::Geometry& geometry = *_prepared[drawn[start]].geometry;
    size_t end = start;
    _runData.clear();
    for (; end < drawn.size() && _prepared[drawn[end]].geometry == &geometry; ++end) {
      const auto record = _instanceData.begin() + static_cast<std::ptrdiff_t>(drawn[end] * Floats);
      _runData.insert(_runData.end(), record, record + static_cast<std::ptrdiff_t>(Floats));
    }
    const int indexCount = cache.Bind(geometry, use);
    glBindBuffer(GL_ARRAY_BUFFER, cache.InstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_runData.size() * sizeof(float)), _runData.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - start));
    _handOver.Issued(static_cast<long>(indexCount / 3) * static_cast<long>(end - start));
    ++calls;
    start = end;
  }
  glBindVertexArray(0);
  return calls;
}

void MeshPass::Prepare(const DrawList& list, MeshCache& cache) {
  _prepared.clear();
  _instanceData.clear();
  _opaque.clear();
  _translucent.clear();
  _casters.clear();
  _nearest.clear();
  _reach.assign(list.meshes.size(), Sphere{});
  _shadowReach.assign(list.meshes.size(), Sphere{});
  _geometries.assign(list.meshes.size(), NoGeometry);
  _opaqueOrder.clear();
  const ViewVolume view(list.projection * list.view);
  for (size_t i = 0; i < list.meshes.size(); ++i) {
    const MeshInstance& instance = list.meshes[i];
    if (instance.mesh == nullptr || instance.mesh->Triangles(instance.subMesh).empty() || instance.color.a <= 0)
      continue;
    // Every instance is resolved and counted in its geometry's nearest depth,
    // seen or not, so that what is left out changes nothing in the order of the rest.
    const MeshCache::Geometry& geometry = cache.Resolve(*instance.mesh, instance.subMesh);
    _geometries[i] = geometry.order;
    // The camera looks down -z in view space: the larger the depth, the nearer.
    const float depth = list.view.MultiplyPoint3x4(instance.model.MultiplyPoint3x4(Vector3::Zero())).z;
    const bool opaque = instance.color.a >= OpaqueAlpha;
    if (opaque) {
      auto [it, fresh] = _nearest.try_emplace(&geometry, depth);
      if (!fresh) it->second = std::max(it->second, depth);
    }
    const Sphere reach{instance.model.MultiplyPoint3x4(geometry.boundsCentre),
                       geometry.boundsRadius * LargestScale(instance.model)};
    const bool seen = view.MayShow(reach.centre, reach.radius);
    const Sphere shadow = ShadowReach(list.lighting, reach);
    const bool shadowSeen = instance.castsShadow && view.MayShow(shadow.centre, shadow.radius);
    if (seen) _reach[i] = reach;
    if (shadowSeen) _shadowReach[i] = shadow;
    if (!seen && !shadowSeen) continue;
    const size_t index = _prepared.size();
    _prepared.push_back({&geometry, depth});
    AppendInstance(_instanceData, instance);
    if (seen) (opaque ? _opaque : _translucent).push_back(index);
    if (shadowSeen) _casters.push_back(index);
  }
  const auto byGeometry = [&](size_t a, size_t b) { return _prepared[a].geometry->order < _prepared[b].geometry->order; };
  std::stable_sort(_casters.begin(), _casters.end(), byGeometry);
  // Opaque geometries nearest the camera first: what they hide then fails the
  // depth test before it is shaded, which is most of a software rasteriser's work.
  std::stable_sort(_opaque.begin(), _opaque.end(), [&](size_t a, size_t b) {
    const MeshCache::Geometry* first = _prepared[a].geometry;
    const MeshCache::Geometry* second = _prepared[b].geometry;
    const float nearestFirst = _nearest.at(first);
    const float nearestSecond = _nearest.at(second);
    return nearestFirst != nearestSecond ? nearestFirst > nearestSecond : first->order < second->order;
  });
  for (size_t index : _opaque) {
    const std::uint64_t order = _prepared[index].geometry->order;
    if (_opaqueOrder.empty() || _opaqueOrder.back() != order) _opaqueOrder.push_back(order);
  }
  // See-through ones farthest first, so that each blends over what lies behind it.
  std::stable_sort(_translucent.begin(), _translucent.end(),
                   [&](size_t a, size_t b) { return _prepared[a].viewDepth < _prepared[b].viewDepth; });
}

int MeshPass::Draw(const DrawList& list, MeshCache& cache) {
  const Matrix4x4 viewProjection = list.projection * list.view;
  const Lighting& light = list.lighting;
  _lit.Use();
  _lit.Set(_litUniforms.viewProjection, viewProjection);
  _lit.Set(_litUniforms.towardsLight, light.towardsLight.Normalized());
  _lit.Set(_litUniforms.lightColor, light.lightColor);
  _lit.Set(_litUniforms.skyColor, light.skyColor);
  _lit.Set(_litUniforms.groundColor, light.groundColor);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Closed opaque meshes never show their back faces; skipping them halves the
  // software rasteriser's work. The world is left-handed and the view flips z,
  // so front faces reach the screen clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  int calls = DrawRuns(_opaque, cache, MeshCache::Use::Lit);

  // Shadows darken each pixel once (the stencil), do not write depth, and sit
  // just above the ground they fall on. A closed figure's faces towards the
  // light already cover its whole shadow, and flattened they still face the
  // camera, so the faces turned away are culled here too.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  _shadow.Use();
  _shadow.Set(_shadowUniforms.viewProjection, viewProjection);
  _shadow.Set(_shadowUniforms.flatten, ShadowProjection(light));
  _shadow.Set(_shadowUniforms.shadowColor, light.shadowColor);
  calls += DrawRuns(_casters, cache, MeshCache::Use::Shadow);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);

  _lit.Use();
  calls += DrawRuns(_translucent, cache, MeshCache::Use::Lit);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace Engine::Render

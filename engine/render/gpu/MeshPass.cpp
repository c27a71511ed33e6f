#include "engine/render/gpu/MeshPass.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu/Gl.h"

namespace Engine::Render {
namespace {
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aVertexColor;
layout(location = 11) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform mat4 uFlatten;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
void main() {
  vEmission = aEmission;
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor * aVertexColor;
  gl_Position = uViewProjection * uFlatten * aModel * vec4(aPosition, 1.0);
}
)";

// Wrapped diffuse over a sky/ground hemisphere: soft light with no black sides.
constexpr const char* FragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
uniform vec3 uTowardsLight;
uniform vec4 uLightColor;
uniform vec4 uSkyColor;
uniform vec4 uGroundColor;
uniform int uShadowPass;
uniform vec4 uShadowColor;
out vec4 fragColor;
void main() {
  if (uShadowPass == 1) { fragColor = uShadowColor; return; }
  vec3 n = normalize(vNormal);
  float diffuse = max((dot(n, uTowardsLight) + 0.35) / 1.35, 0.0);
  vec3 ambient = mix(uGroundColor.rgb, uSkyColor.rgb, n.y * 0.5 + 0.5);
  vec3 lit = vEmission.w > 0.5 ? vColor.rgb : vColor.rgb * (ambient + uLightColor.rgb * diffuse);
  fragColor = vec4(lit + vEmission.rgb, vColor.a);
}
)";

constexpr float OpaqueAlpha = 0.999f;

bool SameGeometry(const MeshInstance& a, const MeshInstance& b) { return a.mesh == b.mesh && a.subMesh == b.subMesh; }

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

MeshPass::MeshPass() : _shader(VertexSource, FragmentSource) {}

Matrix4x4 MeshPass::ShadowProjection(const Lighting& lighting) {
  // Slides each point along the light's travel onto the plane y = h.
  const Vector3 travel = -lighting.towardsLight;
  const float dy = std::min(travel.y, -0.05f);
  const float h = lighting.shadowPlaneHeight;
  Matrix4x4 flatten = Matrix4x4::Identity();
  flatten.At(0, 1) = -travel.x / dy;
  flatten.At(1, 1) = 0;
  flatten.At(2, 1) = -travel.z / dy;
  flatten.At(0, 3) = travel.x / dy * h;
  flatten.At(1, 3) = h;
  flatten.At(2, 3) = travel.z / dy * h;
  return flatten;
}

int MeshPass::DrawRuns(const std::vector<const MeshInstance*>& instances, MeshCache& cache) {
  int calls = 0;
  size_t start = 0;
  while (start < instances.size()) {
    const MeshInstance& first = *instances[start];
    size_t end = start;
    _instanceData.clear();
    while (end < instances.size() && SameGeometry(*instances[end], first)) AppendInstance(_instanceData, *instances[end++]);
    const int indexCount = cache.Bind(*first.mesh, first.subMesh);
    glBindBuffer(GL_ARRAY_BUFFER, cache.InstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(float)), _instanceData.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - start));
    ++calls;
    start = end;
  }
  glBindVertexArray(0);
  return calls;
}

int MeshPass::Draw(const DrawList& list, MeshCache& cache) {
  std::vector<const MeshInstance*> opaque, translucent, casters;
  for (const MeshInstance& instance : list.meshes) {
    if (instance.mesh == nullptr || instance.mesh->Triangles(instance.subMesh).empty() || instance.color.a <= 0)
      continue;
    (instance.color.a >= OpaqueAlpha ? opaque : translucent).push_back(&instance);
    if (instance.castsShadow) casters.push_back(&instance);
  }
  const auto byGeometry = [](const MeshInstance* a, const MeshInstance* b) {
    return std::pair(a->mesh->Id(), a->subMesh) < std::pair(b->mesh->Id(), b->subMesh);
  };
  std::stable_sort(opaque.begin(), opaque.end(), byGeometry);
  std::stable_sort(casters.begin(), casters.end(), byGeometry);
  const Matrix4x4 viewProjection = list.projection * list.view;
  // Farthest first in view space (the camera looks down -z there).
  const auto viewDepth = [&](const MeshInstance* instance) {
    return list.view.MultiplyPoint3x4(instance->model.MultiplyPoint3x4(Vector3::Zero())).z;
  };
  std::stable_sort(translucent.begin(), translucent.end(),
                   [&](const MeshInstance* a, const MeshInstance* b) { return viewDepth(a) < viewDepth(b); });

  const Lighting& light = list.lighting;
  _shader.Use();
  _shader.Set("uViewProjection", viewProjection);
  _shader.Set("uFlatten", Matrix4x4::Identity());
  _shader.Set("uTowardsLight", light.towardsLight.Normalized());
  _shader.Set("uLightColor", light.lightColor);
  _shader.Set("uSkyColor", light.skyColor);
  _shader.Set("uGroundColor", light.groundColor);
  _shader.Set("uShadowColor", light.shadowColor);
  _shader.Set("uShadowPass", 0);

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
  int calls = DrawRuns(opaque, cache);
  glDisable(GL_CULL_FACE);

  // Shadows darken each pixel once (the stencil), do not write depth, and sit
  // just above the ground they fall on.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  _shader.Set("uShadowPass", 1);
  _shader.Set("uFlatten", ShadowProjection(light));
  calls += DrawRuns(casters, cache);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);

  _shader.Set("uShadowPass", 0);
  _shader.Set("uFlatten", Matrix4x4::Identity());
  calls += DrawRuns(translucent, cache);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace Engine::Render

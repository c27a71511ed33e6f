/*
 * Draws coloured, optionally textured triangles with OpenGL, taking glyph coverage from a font
 * texture uploaded once at construction. DrawWorld and DrawScreen first call BeginLayers to bind
 * the shader, texture, vertex array and buffer, then set their own depth state and hand their
 * layers to DrawLayers, which uploads into the buffer left bound. The GL objects belong to this
 * class, so a context must be current from construction through destruction. A pass that draws
 * leaves blending enabled, and the depth test stays as that pass set it.
 */
#include "engine/render/gpu/UiPass.h"

#include "engine/render/gpu/Gl.h"

namespace Engine::Render {
namespace {
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// A negative u marks a vertex as untextured: coverage becomes 1 and the vertex colour is used as
// it is. Otherwise the red channel scales alpha alone, so coverage 0.5 under alpha 0.8 gives 0.4.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float coverage = vUv.x < 0.0 ? 1.0 : texture(uAtlas, vUv).r;
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";
constexpr GLsizei Stride = sizeof(UiVertex);
}  // namespace

UiPass::UiPass(const FontAtlas& font)
    : _shader(VertexSource, FragmentSource), _toClip(_shader.Location("uToClip")), _atlasSampler(_shader.Location("uAtlas")) {
  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  // Rows of one-byte texels are packed tightly; the default alignment of 4 would make GL expect
  // padding whenever the width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::AtlasSize, FontAtlas::AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               font.Pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_buffer);
  glBindVertexArray(_vertexArray);
  // Each glVertexAttribPointer call records the buffer bound at that moment, so this bind has to
  // come first. The GL_ARRAY_BUFFER binding itself is not vertex array state, which is why
  // BeginLayers binds it again before an upload.
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteTextures(1, &_atlas);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_buffer);
}

int UiPass::DrawLayers(const std::vector<UiLayer>& layers, const Matrix4x4& toClip) {
  // Every layer goes up in one buffer; layers placed alike are drawn in one call,
  // which keeps their triangles in order.
  _vertices.clear();
  for (const UiLayer& layer : layers) _vertices.insert(_vertices.end(), layer.vertices.begin(), layer.vertices.end());
  if (_vertices.empty()) return 0;
  // Allocating a new store for each upload lets the driver keep the previous contents alive for
  // draws still in flight.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UiVertex)), _vertices.data(),
               GL_STREAM_DRAW);
  int calls = 0;
  size_t first = 0;
  for (size_t i = 0; i < layers.size();) {
    const Matrix4x4& transform = layers[i].transform;
    size_t count = 0;
    // Only neighbouring layers merge. Non-empty layers placed A, A, B, A take three calls; joining
    // the last A to the first two would draw it beneath B.
    for (; i < layers.size() && layers[i].transform.m == transform.m; ++i) count += layers[i].vertices.size();
    // A run made up of empty layers has nothing to draw, and `first` is already right for the next
    // run.
    if (count == 0) continue;
    _shader.Set(_toClip, toClip * transform);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++calls;
    first += count;
  }
  return calls;
}

void UiPass::BeginLayers() {
  _shader.Use();
  // The sampler uniform takes the texture unit's index, which must match the GL_TEXTURE0 selected
  // below, not the texture's name.
  _shader.Set(_atlasSampler, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

int UiPass::DrawWorld(const DrawList& list) {
  if (list.worldCanvases.empty()) return 0;
  BeginLayers();
  // Markings lie on the ground: tested against the scene, pulled slightly forward, never hiding what stands on them.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-2.0f, -8.0f);
  const Matrix4x4 viewProjection = list.projection * list.view;
  const int calls = DrawLayers(list.worldCanvases, viewProjection);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Depth writes must come back on, because glClear also obeys the mask and would leave the depth
  // buffer uncleared.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return calls;
}

int UiPass::DrawScreen(const DrawList& list) {
  if (list.screenCanvases.empty()) return 0;
  BeginLayers();
  glDisable(GL_DEPTH_TEST);
  // With an identity here, each layer's own transform has to lead all the way to clip space.
  const int calls = DrawLayers(list.screenCanvases, Matrix4x4::Identity());
  glBindVertexArray(0);
  return calls;
}

}  // namespace Engine::Render

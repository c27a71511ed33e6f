/*
 * Draws all particles of a list in one instanced call. The constructor records the attribute
 * layout in the vertex array once; each Draw then packs the particles into eight floats apiece,
 * refills the same buffer, and the vertex shader spreads each record into a four-cornered quad.
 * The GL context must be current from construction to destruction.
 */
#include "engine/render/gpu/ParticlePass.h"

#include "engine/render/gpu/Gl.h"

namespace Engine::Render {
namespace {
// The quad's corners come from the vertex index, offset in view space so the
// billboard always faces the camera.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec4 aCenterSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec4 center = uView * vec4(aCenterSize.xyz, 1.0);
  vCorner = corner;
  vColor = aColor;
  gl_Position = uProjection * (center + vec4(corner * aCenterSize.w * 0.5, 0.0, 0.0));
}
)";

// Alpha is full out to 0.6 of the radius and fades to nothing at 1: at 0.8 smoothstep gives 0.5,
// so half remains. The quad's corners, at about 1.41, are discarded.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
  if (edge <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";
}  // namespace

ParticlePass::ParticlePass()
    : _shader(VertexSource, FragmentSource), _view(_shader.Location("uView")), _projection(_shader.Location("uProjection")) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_buffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  // Slot 0 reads floats 0 to 3 of a record and slot 1 starts 16 bytes in, so Draw must pack in
  // that order. The divisor steps once per particle, not per corner.
  for (GLuint slot = 0; slot < 2; ++slot) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<void*>(static_cast<size_t>(slot) * 4 * sizeof(float)));
    glVertexAttribDivisor(slot, 1);
  }
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_buffer);
}

int ParticlePass::Draw(const DrawList& list) {
  if (list.particles.empty()) return 0;
  _data.clear();
  for (const Particle& p : list.particles)
    _data.insert(_data.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b,
                               p.color.a});
  _shader.Use();
  _shader.Set(_view, list.view);
  _shader.Set(_projection, list.projection);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by nearer surfaces but write no depth, so overlapping ones blend in list
  // order instead of cutting each other out.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_data.size() * sizeof(float)), _data.data(), GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(list.particles.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace Engine::Render

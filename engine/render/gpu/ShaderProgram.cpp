/*
 * Builds a GLSL program from two sources, turning a failed compile or link into an exception that
 * carries the driver's log. Set writes to whichever program is current, so Use must come before
 * it; a location of -1 is silently ignored by GL.
 */
#include "engine/render/gpu/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include "engine/render/gpu/Gl.h"

namespace Engine::Render {
namespace {
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte keeps the text terminated and the buffer non-empty even when the driver
  // reports a length of 0.
  std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    // The log belongs to the shader object, so it is copied out before the deletion.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("Shader compile failed: " + log);
  }
  return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  _program = glCreateProgram();
  glAttachShader(_program, vertex);
  glAttachShader(_program, fragment);
  glLinkProgram(_program);
  // Deleting an attached shader only marks it; GL frees it once the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    const std::string log = InfoLog(_program, true);
    // A constructor that throws never reaches the destructor, so the program is deleted here.
    glDeleteProgram(_program);
    throw std::runtime_error("Shader link failed: " + log);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_program); }

void ShaderProgram::Use() const { glUseProgram(_program); }

int ShaderProgram::Location(const char* name) const { return glGetUniformLocation(_program, name); }

// GL_FALSE sends the floats untransposed, so m has to hold the matrix column by column, as GLSL
// reads it.
void ShaderProgram::Set(int location, const Matrix4x4& value) const {
  glUniformMatrix4fv(location, 1, GL_FALSE, value.m.data());
}
void ShaderProgram::Set(int location, Vector3 value) const { glUniform3f(location, value.x, value.y, value.z); }
void ShaderProgram::Set(int location, Color value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
void ShaderProgram::Set(int location, int value) const { glUniform1i(location, value); }

}  // namespace Engine::Render

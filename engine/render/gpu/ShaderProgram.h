#pragma once
// Private: a linked GLSL program from vertex and fragment source; compile and
// link failures throw with the driver's log.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace Engine::Render {

class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  void Set(const char* name, const Matrix4x4& value) const;
  void Set(const char* name, Vector3 value) const;
  void Set(const char* name, Color value) const;
  void Set(const char* name, int value) const;

 private:
  int Location(const char* name) const;
  unsigned _program = 0;
};

}  // namespace Engine::Render

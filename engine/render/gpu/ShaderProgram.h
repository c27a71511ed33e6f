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
  // A uniform's location, to be looked up once when the program is made and
  // handed to Set from then on (-1 for a uniform the program does not use).
  int Location(const char* name) const;
  void Set(int location, const Matrix4x4& value) const;
  void Set(int location, Vector3 value) const;
  void Set(int location, Color value) const;
  void Set(int location, int value) const;

 private:
  unsigned _program = 0;
};

}  // namespace Engine::Render

#pragma once
// Column-major 4x4 matrix for transforms and projections.
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

struct Matrix4x4 {
  std::array<float, 16> m{};  // m[column * 4 + row]

  static Matrix4x4 Identity();
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // OpenGL-style clip space (z in [-1, 1]) for a view space that looks down -Z.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  float& At(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
  float At(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 Inverse() const;
};

}  // namespace Engine

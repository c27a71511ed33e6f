/*
 * Builds placement and projection matrices, multiplies them, applies them to points and
 * directions, and inverts them. Vectors are columns, so in a product the right-hand matrix acts
 * first. TRS and Orthographic leave the bottom row at (0, 0, 0, 1), and MultiplyPoint3x4 is enough
 * for them; Perspective needs MultiplyPoint, which divides by w.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  r.At(0, 0) = r.At(1, 1) = r.At(2, 2) = r.At(3, 3) = 1.0f;
  return r;
}

// The first three columns are the images of the unit axes, rotated and scaled, and the fourth is
// the position, so a point is scaled, then rotated, then moved. With no rotation, scale 2 and
// position (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Vector3 xAxis = rotation * Vector3::Right() * scale.x;
  const Vector3 yAxis = rotation * Vector3::Up() * scale.y;
  const Vector3 zAxis = rotation * Vector3::Forward() * scale.z;
  Matrix4x4 r = Identity();
  r.At(0, 0) = xAxis.x, r.At(1, 0) = xAxis.y, r.At(2, 0) = xAxis.z;
  r.At(0, 1) = yAxis.x, r.At(1, 1) = yAxis.y, r.At(2, 1) = yAxis.z;
  r.At(0, 2) = zAxis.x, r.At(1, 2) = zAxis.y, r.At(2, 2) = zAxis.z;
  r.At(0, 3) = position.x, r.At(1, 3) = position.y, r.At(2, 3) = position.z;
  return r;
}

// The aspect is width over height and must not be zero, and the two planes must differ, or the
// divisions below fail.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  // The cotangent of half the angle: 90 degrees gives 1, so a point as far above the axis as it is
  // ahead lands on the top edge, y = 1.
  const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
  // Starts from zeros, not Identity: element (3, 3) must stay 0 for w to be the distance ahead
  // alone.
  Matrix4x4 r;
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // With planes at 1 and 3 these two elements are -2 and -3: z = -1 gives (2 - 3) / 1 = -1 and z =
  // -3 gives (6 - 3) / 3 = 1.
  r.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
  r.At(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
  // Makes w equal to -z, so the later divide shrinks what is further away.
  r.At(3, 2) = -1.0f;
  return r;
}

// Maps each range linearly to [-1, 1] and leaves w at 1. For left 0 and right 10 the x scale is
// 0.2 and the offset -1, so 0 goes to -1 and 10 to 1. The ends of a range must differ.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
  Matrix4x4 r = Identity();
  r.At(0, 0) = 2.0f / (right - left);
  r.At(1, 1) = 2.0f / (top - bottom);
  // Negative because the view looks down -Z while clip z grows with distance.
  r.At(2, 2) = -2.0f / (farPlane - nearPlane);
  r.At(0, 3) = -(right + left) / (right - left);
  r.At(1, 3) = -(top + bottom) / (top - bottom);
  r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // Each element sums its four products from zero, k = 0 to 3, as a dot
  // product of a row and a column would; the four rows of a column are
  // summed side by side, so the compiler can keep a column in one vector
  // register without changing any sum's order.
  Matrix4x4 r;
  // Column col of the result is this matrix applied to column col of o.
  for (size_t col = 0; col < 4; ++col) {
    const float* factors = &o.m[col * 4];
    for (size_t row = 0; row < 4; ++row)
      r.m[col * 4 + row] = 0.0f + m[row] * factors[0] + m[4 + row] * factors[1] + m[8 + row] * factors[2] +
                           m[12 + row] * factors[3];
  }
  return r;
}

// When w is almost zero the point has no finite image, and the undivided value is returned instead
// of infinities.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
  const Vector3 v = MultiplyPoint3x4(p);
  return std::fabs(w) > 1e-12f ? v / w : v;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the position column, so directions and offsets turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion (general 4x4).
  const auto& a = m;
  // Collects the transposed cofactors, each a signed 3x3 determinant, in the same column-major
  // layout as m; divided by the determinant they form the inverse.
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column of the matrix, reusing the cofactors already worked out.
  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A matrix that cannot be inverted, such as one with a zero scale on an axis, gives Identity
  // with no sign of failure. Very small scales count too: 1e-7 on all three axes has a determinant
  // of about 1e-21.
  if (std::fabs(det) < 1e-20f) return Identity();
  for (size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

}  // namespace Engine

/*
 * Generates solids by adding vertices with normals to a builder, joining them by index and turning
 * the result into a Mesh. Spheres, capsules and cylinder walls come from a profile of radius and
 * height swept about the Y axis; boxes, cones and planes place their corners directly. Flat caps
 * are added separately. All shapes rely on the same winding, in which the cross product of a
 * triangle's edges points outwards.
 */
#include "engine/graphics/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Collects one mesh's geometry. Build moves the arrays out, so a builder serves for a single mesh.
class MeshBuilder {
 public:
  // Pushes position and normal together, which keeps both arrays the same length as SetNormals
  // demands. The returned index is what Triangle and Quad take.
  std::uint32_t Add(Vector3 position, Vector3 normal) {
    _positions.push_back(position);
    _normals.push_back(normal.Normalized());
    return static_cast<std::uint32_t>(_positions.size() - 1);
  }
  // Counter-clockwise seen from the outside.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
  // Corners go round the edge in order; the split runs along the diagonal from a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::shared_ptr<Mesh> Build(const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    // Vertices go first, because SetNormals and SetTriangles check against them and would throw on
    // an empty mesh.
    mesh->SetVertices(std::move(_positions));
    mesh->SetNormals(std::move(_normals));
    mesh->SetTriangles(std::move(_indices));
    return mesh;
  }

 private:
  std::vector<Vector3> _positions;
  std::vector<Vector3> _normals;
  std::vector<std::uint32_t> _indices;
};

// Angle 0 lies on +X and a quarter turn on +Z; the winding in AddRevolution and AddCap depends on
// this direction.
Vector3 Around(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }
float SegmentAngle(int i, int segments) { return 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments); }

// A point of a profile turned about the Y axis, with its normal in the
// profile's plane (outwards, upwards). A zero radius is a pole.
struct ProfilePoint {
  float radius;
  float y;
  float normalOut;
  float normalUp;
};

// The smooth surface swept by a profile listed from bottom to top.
void AddRevolution(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
  // Vertex indices per profile point: a single one for a pole, otherwise one per segment.
  std::vector<std::vector<std::uint32_t>> rings;
  for (const ProfilePoint& p : profile) {
    std::vector<std::uint32_t> ring;
    // A tolerance rather than a test for zero, since the cosine of a quarter turn comes out about
    // 4e-8 off zero in float.
    if (p.radius <= 1e-6f) {
      ring.push_back(builder.Add({0, p.y, 0}, {0, p.normalUp, 0}));
    } else {
      for (int i = 0; i < segments; ++i) {
        const float angle = SegmentAngle(i, segments);
        ring.push_back(builder.Add(Around(angle, p.radius, p.y), Around(angle, p.normalOut, p.normalUp)));
      }
    }
    rings.push_back(std::move(ring));
  }
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    const auto& lower = rings[k];
    const auto& upper = rings[k + 1];
    for (int i = 0; i < segments; ++i) {
      // Wraps the last column back to vertex 0, so the surface closes without a duplicated seam.
      const auto next = static_cast<size_t>((i + 1) % segments);
      const auto at = static_cast<size_t>(i);
      // At a pole a quad would have two equal corners, so each segment gets one triangle instead.
      if (lower.size() == 1) {
        builder.Triangle(lower[0], upper[at], upper[next]);
      } else if (upper.size() == 1) {
        builder.Triangle(lower[at], upper[0], lower[next]);
      } else {
        // At angle 0 this goes up, then towards +Z, and Y cross Z is +X, outwards. A profile
        // listed from top to bottom would turn the surface inside out.
        builder.Quad(lower[at], upper[at], upper[next], lower[next]);
      }
    }
  }
}

// A flat disc facing straight up or down.
void AddCap(MeshBuilder& builder, float radius, float y, bool facingUp, int segments) {
  // The cap has its own rim vertices, even where a wall has some at the same place, so the edge
  // between them stays sharp.
  const Vector3 normal = facingUp ? Vector3::Up() : Vector3::Down();
  const std::uint32_t centre = builder.Add({0, y, 0}, normal);
  std::vector<std::uint32_t> ring;
  for (int i = 0; i < segments; ++i) ring.push_back(builder.Add(Around(SegmentAngle(i, segments), radius, y), normal));
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = ring[static_cast<size_t>(i)];
    const std::uint32_t b = ring[static_cast<size_t>((i + 1) % segments)];
    // The angle runs from +X to +Z, and Z cross X is +Y, so the upward cap takes the later vertex
    // first.
    if (facingUp) builder.Triangle(centre, b, a);
    else builder.Triangle(centre, a, b);
  }
}

// A quarter circle of latitude rings from a pole (excluded or not) to the equator.
void AppendHemisphere(std::vector<ProfilePoint>& profile, float radius, float centreY, int rings, bool upper) {
  // Adds rings + 1 points, always rising in y, so a lower half followed by an upper one makes a
  // valid profile. With rings = 2 the lower half gives latitudes -90, -45 and 0 degrees.
  for (int k = 0; k <= rings; ++k) {
    const float t = static_cast<float>(upper ? k : rings - k) / static_cast<float>(rings);
    const float latitude = (upper ? 1.0f : -1.0f) * t * Pi / 2;  // 0 at the equator
    const float out = std::cos(latitude);
    const float up = std::sin(latitude);
    profile.push_back({radius * out, centreY + radius * up, out, up});
  }
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(Vector3 size) {
  MeshBuilder builder;
  const Vector3 half = size * 0.5f;
  for (Vector3 normal : {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(), Vector3::Forward(),
                         Vector3::Back()}) {
    // Any axis not parallel to the normal will do; a parallel one would make v zero and flatten
    // the face.
    const Vector3 u = std::abs(normal.y) > 0.5f ? Vector3::Right() : Vector3::Up();
    const Vector3 v = Vector3::Cross(normal, u);  // u x v == normal, so the corners run counter-clockwise
    auto corner = [&](float su, float sv) {
      // The corner is built on a cube from -1 to 1 and then scaled: size (2, 4, 6) takes (1, 1, 1)
      // to (1, 2, 3). Each face adds its own four vertices, which keeps the edges hard.
      return builder.Add(Vector3::Scale(normal + u * su + v * sv, half), normal);
    };
    builder.Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
  }
  return builder.Build("Box");
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  // Rings are split evenly between the halves, so an odd count rounds down: 5 gives 2 per half.
  const int half = std::max(rings / 2, 1);
  std::vector<ProfilePoint> profile;
  AppendHemisphere(profile, radius, 0, half, false);
  profile.pop_back();  // the equator is the upper half's first ring
  AppendHemisphere(profile, radius, 0, half, true);
  MeshBuilder builder;
  AddRevolution(builder, profile, segments);
  return builder.Build("Sphere");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float top = height * 0.5f;
  MeshBuilder builder;
  // Both normals point straight out, so the wall is smooth around but does not blend into the
  // caps.
  AddRevolution(builder, {{radius, -top, 1, 0}, {radius, top, 1, 0}}, segments);
  AddCap(builder, radius, top, true, segments);
  AddCap(builder, radius, -top, false, segments);
  return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshFactory::Capsule(float radius, float height, int segments, int ringsPerCap) {
  segments = std::max(segments, 3);
  ringsPerCap = std::max(ringsPerCap, 1);
  // Radius 0.5 and height 2 put the cap centres at ±0.5 and the poles at ±1. A height below the
  // diameter gives 0, a sphere.
  const float shaft = std::max(height * 0.5f - radius, 0.0f);  // from the centre to a cap's centre
  std::vector<ProfilePoint> profile;
  AppendHemisphere(profile, radius, -shaft, ringsPerCap, false);
  // With a shaft, the two equator rings stay and the band between them is its wall. Without one
  // they would coincide, so one goes.
  if (shaft <= 0) profile.pop_back();
  AppendHemisphere(profile, radius, shaft, ringsPerCap, true);
  MeshBuilder builder;
  AddRevolution(builder, profile, segments);
  return builder.Build("Capsule");
}

std::shared_ptr<Mesh> MeshFactory::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float top = height * 0.5f;
  const float slant = std::sqrt(radius * radius + height * height);
  // Perpendicular to the slope, which runs in by radius while rising by height. Radius 3 and
  // height 4 give slant 5 and normal (0.8, 0.6).
  const float out = height / slant;  // the side's normal, in the profile plane
  const float up = radius / slant;
  MeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    // Each face gets its own tip so the tip's normal can lean the face's way.
    const float a = SegmentAngle(i, segments);
    // Not wrapped to 0 for the last face: the tip's normal uses the middle of a and b, which would
    // then point to the opposite side.
    const float b = SegmentAngle(i + 1, segments);
    const std::uint32_t first = builder.Add(Around(a, radius, -top), Around(a, out, up));
    const std::uint32_t tip = builder.Add({0, top, 0}, Around((a + b) * 0.5f, out, up));
    const std::uint32_t second = builder.Add(Around(b, radius, -top), Around(b, out, up));
    builder.Triangle(first, tip, second);
  }
  AddCap(builder, radius, -top, false, segments);
  return builder.Build("Cone");
}

std::shared_ptr<Mesh> MeshFactory::Plane(Vector2 size) {
  MeshBuilder builder;
  const float x = size.x * 0.5f;
  const float z = size.y * 0.5f;
  const Vector3 up = Vector3::Up();
  // The arguments may be evaluated in any order; that changes only the vertex numbering, since
  // each call returns its own index.
  builder.Quad(builder.Add({-x, 0, -z}, up), builder.Add({-x, 0, z}, up), builder.Add({x, 0, z}, up),
               builder.Add({x, 0, -z}, up));
  return builder.Build("Plane");
}

}  // namespace Engine

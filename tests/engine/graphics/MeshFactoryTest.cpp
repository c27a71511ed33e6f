/*
 * Builds primitive meshes and checks them by geometry instead of by stored vertex lists. The
 * parameterised tests rely on what holds for a closed convex solid centred on the origin: its
 * edges pair up, its faces look away from the centre, and its bounds and volume match the smooth
 * shape within a tolerance. The plane is open and has no volume, so it has a test of its own. The
 * last tests fill a Mesh by hand to check how it refuses bad data and keeps its sub-meshes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

#include "engine/core/Exceptions.h"
#include "engine/graphics/MeshFactory.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Mesh;
using Engine::MeshFactory;
using Engine::Vector3;

constexpr float Pi = std::numbers::pi_v<float>;

struct ShapeCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;
  float volume;     // of the smooth solid the mesh approximates
  float tolerance;  // share of the volume a low-poly facet loses
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside ShapeCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* os) { *os << shape.name; }

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Vertices are duplicated along hard edges, so edges are compared by position.
using Point = std::tuple<long, long, long>;
// Rounds to a grid of 1e-4, so 0.5 and 0.50001 both become 5000 and count as one point. Exact
// floats could differ where two faces compute the same corner in different ways.
Point Weld(Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

TEST_P(Shapes, AreClosedWithEachEdgeOnceEachWay) {
  auto mesh = GetParam().make();
  const auto& v = mesh->Vertices();
  const auto indices = mesh->AllTriangles();
  ASSERT_FALSE(indices.empty());
  std::map<std::pair<Point, Point>, int> directed;
  // Walks each triangle as a-b, b-c, c-a; the % 3 leads the last corner back to the first.
  for (size_t i = 0; i < indices.size(); i += 3)
    for (size_t k = 0; k < 3; ++k) ++directed[{Weld(v[indices[i + k]]), Weld(v[indices[i + (k + 1) % 3]])}];
  // On a closed surface with one winding, two triangles share an edge and run along it in opposite
  // directions. A count of 2 means a doubled or flipped triangle, and a missing reverse edge means
  // a hole.
  for (const auto& [edge, uses] : directed) {
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << "an open edge";
  }
}

TEST_P(Shapes, FacesAndNormalsPointOutwards) {
  auto mesh = GetParam().make();
  const auto& v = mesh->Vertices();
  const auto& n = mesh->Normals();
  const auto indices = mesh->AllTriangles();
  ASSERT_EQ(n.size(), v.size());
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vector3 a = v[indices[i]], b = v[indices[i + 1]], c = v[indices[i + 2]];
    // Left unnormalised: its length is twice the triangle's area, which the next check uses to
    // find corners that coincide or lie on one line.
    const Vector3 face = Vector3::Cross(b - a, c - a);
    ASSERT_GT(face.Magnitude(), 1e-7f) << "a degenerate triangle";
    EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0.0f);  // every shape is convex about its centre
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(n[indices[i + k]].Magnitude(), 1.0f, 1e-4f);
      // Only the sign matters here, as a smooth normal may lean away from its flat facet but must
      // stay on the same side.
      EXPECT_GT(Vector3::Dot(n[indices[i + k]], face), 0.0f);
    }
  }
}

TEST_P(Shapes, HaveTheirSizeAndVolumeAboutTheOrigin) {
  auto mesh = GetParam().make();
  const auto& bounds = mesh->GetBounds();
  EXPECT_NEAR((bounds.center - Vector3::Zero()).Magnitude(), 0.0f, 1e-5f);
  EXPECT_NEAR(bounds.Size().x, GetParam().size.x, 1e-4f);
  EXPECT_NEAR(bounds.Size().y, GetParam().size.y, 1e-4f);
  EXPECT_NEAR(bounds.Size().z, GetParam().size.z, 1e-4f);
  const auto& v = mesh->Vertices();
  const auto indices = mesh->AllTriangles();
  float volume = 0;
  // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
  // Over a closed surface wound outwards these add up to the enclosed volume.
  for (size_t i = 0; i < indices.size(); i += 3)
    volume += Vector3::Dot(v[indices[i]], Vector3::Cross(v[indices[i + 1]], v[indices[i + 2]])) / 6.0f;
  // Flat facets with their corners on a convex surface cut inside it, so the mesh may lose volume
  // but not gain any; the factor 1.0001 only absorbs rounding.
  EXPECT_LE(volume, GetParam().volume * 1.0001f);
  EXPECT_GE(volume, GetParam().volume * (1.0f - GetParam().tolerance));
}

// The capsule's height includes its caps: radius 0.5 and height 2 leave a cylinder 1 high plus one
// whole sphere. BallCapsule asks for less height than its caps need and is expected to become a
// sphere 1 high. The tolerances follow from the segment counts: a 16-sided cylinder keeps 16 / 2π
// · sin(2π / 16) = 0.974 of the circle's area, just within 0.03. With 4 sides the base is a square
// of diagonal 2 and area 2, so nothing is lost.
INSTANTIATE_TEST_SUITE_P(
    Primitives, Shapes,
    ::testing::Values(
        ShapeCase{"Box", [] { return MeshFactory::Box({1, 2, 3}); }, {1, 2, 3}, 6, 0},
        ShapeCase{"Sphere", [] { return MeshFactory::Sphere(0.5f, 16, 8); }, {1, 1, 1}, 4.0f / 3 * Pi / 8, 0.12f},
        ShapeCase{"Cylinder", [] { return MeshFactory::Cylinder(0.5f, 2, 16); }, {1, 2, 1}, Pi / 2, 0.03f},
        ShapeCase{"Capsule", [] { return MeshFactory::Capsule(0.5f, 2, 16, 4); }, {1, 2, 1},
                  Pi * 0.25f + 4.0f / 3 * Pi / 8, 0.06f},
        ShapeCase{"BallCapsule", [] { return MeshFactory::Capsule(0.5f, 0.5f, 12, 3); }, {1, 1, 1},
                  4.0f / 3 * Pi / 8, 0.15f},
        ShapeCase{"Cone", [] { return MeshFactory::Cone(1, 3, 12); }, {2, 3, 2}, Pi, 0.05f},
        ShapeCase{"Square prism", [] { return MeshFactory::Cylinder(1, 1, 4); }, {2, 1, 2}, 2, 0}),
    Testing::ByName());

TEST(MeshFactoryPlane, FacesUpWithItsSize) {
  auto plane = MeshFactory::Plane({4, 2});
  EXPECT_EQ(plane->GetBounds().Size(), Vector3(4, 0, 2));
  const auto& v = plane->Vertices();
  const auto& t = plane->Triangles();
  ASSERT_EQ(t.size(), 6u);
  for (size_t i = 0; i < t.size(); i += 3) {
    EXPECT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.0f);
  }
  for (const Vector3& n : plane->Normals()) EXPECT_EQ(n, Vector3::Up());
}

// The three calls fail for different reasons: a count that is no multiple of 3, index 3 where the
// last vertex is 2, and one normal for three vertices. A refused call must also leave no sub-mesh
// behind.
TEST(MeshData, RejectsTrianglesThatDoNotFitTheVertices) {
  Mesh mesh("Tri");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_THROW(mesh.SetTriangles({0, 1}), Engine::ArgumentException);
  EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(mesh.SetNormals({Vector3::Up()}), Engine::ArgumentException);
  EXPECT_EQ(mesh.SubMeshCount(), 0);
}

TEST(MeshData, KeepsSubMeshesApartAndRecalculatesNormals) {
  Mesh mesh("Two");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  const auto before = mesh.Version();
  mesh.SetTriangles({0, 1, 2});     // faces +z
  mesh.SetTriangles({0, 3, 1}, 2);  // faces +y; sub-mesh 1 stays empty
  EXPECT_NE(mesh.Version(), before);
  EXPECT_EQ(mesh.SubMeshCount(), 3);
  EXPECT_TRUE(mesh.Triangles(1).empty());
  EXPECT_EQ(mesh.AllTriangles().size(), 6u);
  mesh.RecalculateNormals();
  // Vertices 2 and 3 belong to one triangle each and take its normal. Vertex 0 is shared by both,
  // which have equal areas, so its normal lies halfway between +y and +z.
  EXPECT_EQ(mesh.Normals()[2], Vector3(0, 0, 1));
  EXPECT_EQ(mesh.Normals()[3], Vector3(0, 1, 0));
  EXPECT_NEAR((mesh.Normals()[0] - Vector3(0, 1, 1).Normalized()).Magnitude(), 0.0f, 1e-5f);
  mesh.SetVertices({{0, 0, 0}});  // the old triangles no longer fit
  EXPECT_EQ(mesh.SubMeshCount(), 0);
  EXPECT_TRUE(mesh.Normals().empty());
}

}  // namespace

// Primitive meshes: sizes match the content's primitives, normals and windings face outwards.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/device/Primitives.h"
#include "support/RenderTestMath.h"

using namespace engine::gfx;
using rendertest::Cross;
using rendertest::Dot;

namespace {

// Builds the primitive meshes and checks their geometry by calculation, with no device involved.
// One parameterised test takes a shape and its expected box from the table and compares bounds,
// normal lengths and triangle winding; separate tests cover facing, a capsule's lower height limit
// and the messages of Validate. The winding check relies on Validate having passed, because it
// indexes positions and normals directly.
Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

struct PrimitiveCase {
  const char* name;
  PrimitiveType type;
  Bounds expected;
  bool closed;  // convex solid around the origin: normals point away from it
};

// GoogleTest finds this by argument lookup and prints the name in failure output instead of the
// struct's raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveShape : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShape, HasExpectedBoundsAndOutwardNormalsAndWinding) {
  const PrimitiveCase& c = GetParam();
  const MeshData mesh = Primitives::Build(c.type);
  // An assertion, not an expectation: an index out of range would make the loops below read past
  // the vertex arrays.
  ASSERT_TRUE(mesh.Validate().empty()) << mesh.Validate();
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.uv0.size(), mesh.positions.size());

  const Bounds b = mesh.ComputeBounds();
  EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-4f);
  EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-4f);
  EXPECT_NEAR(b.min.z, c.expected.min.z, 1e-4f);
  EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-4f);
  EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-4f);
  EXPECT_NEAR(b.max.z, c.expected.max.z, 1e-4f);

  for (const Vec3& n : mesh.normals) ASSERT_NEAR(std::sqrt(Dot(n, n)), 1.0f, 1e-4f);
  int bad = 0;
  // Steps by whole triangles, which is sound because Validate refuses a count that is not a
  // multiple of 3.
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
    const Vec3 a = mesh.positions[i[0]], p1 = mesh.positions[i[1]], p2 = mesh.positions[i[2]];
    // Clockwise from outside in a left-handed space: this cross product points out.
    const Vec3 face = Cross(Sub(p1, a), Sub(p2, a));
    const Vec3 centroid{(a.x + p1.x + p2.x) / 3, (a.y + p1.y + p2.y) / 3, (a.z + p1.z + p2.z) / 3};
    for (uint32_t k : i)
      if (Dot(face, mesh.normals[k]) <= 0) ++bad;
    // The vertex normals could be flipped together with the winding and still agree, so closed
    // solids are also tested against the direction from the origin. The flat shapes pass through
    // the origin, where this product is 0 and would count as bad.
    if (c.closed && Dot(face, centroid) <= 0) ++bad;
  }
  EXPECT_EQ(bad, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveShape,
    testing::Values(
        PrimitiveCase{"cube", PrimitiveType::Cube, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, true},
        PrimitiveCase{"sphere", PrimitiveType::Sphere, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, true},
        PrimitiveCase{"capsule", PrimitiveType::Capsule, {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}, true},
        PrimitiveCase{"cylinder", PrimitiveType::Cylinder, {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}, true},
        PrimitiveCase{"plane", PrimitiveType::Plane, {{-5, 0, -5}, {5, 0, 5}}, false},
        PrimitiveCase{"quad", PrimitiveType::Quad, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}, false}),
    [](const testing::TestParamInfo<PrimitiveCase>& info) { return std::string(info.param.name); });

TEST(Primitives, PlaneAndQuadFaceTheWayTheContentExpects) {
  const MeshData plane = Primitives::Plane();
  // 10 cells need 11 vertices a side, so 11 x 11 = 121; 100 cells of two triangles give 600
  // indices.
  EXPECT_EQ(plane.positions.size(), 121u);  // 10 x 10 cells
  EXPECT_EQ(plane.indices.size(), 600u);
  EXPECT_FLOAT_EQ(plane.normals[0].y, 1);
  const MeshData quad = Primitives::Quad();
  EXPECT_FLOAT_EQ(quad.normals[0].z, -1);  // seen by a camera looking along +Z
}

TEST(Primitives, CapsuleShorterThanItsDiameterBecomesASphere) {
  // Height 0.2 is less than the diameter of 1, so the result spans the full diameter, from -0.5 to
  // 0.5.
  const Bounds b = Primitives::Capsule(0.2f, 0.5f).ComputeBounds();
  EXPECT_NEAR(b.min.y, -0.5f, 1e-4f);
  EXPECT_NEAR(b.max.y, 0.5f, 1e-4f);
}

TEST(MeshData, ValidateNamesTheProblem) {
  MeshData m = Primitives::Quad();
  EXPECT_EQ(m.Validate(), "");
  m.indices.back() = 4;
  EXPECT_EQ(m.Validate(), "triangle index 4 out of range (4 vertices)");
  // Starts again from a good quad, so that each message comes from one fault alone.
  m = Primitives::Quad();
  m.indices.pop_back();
  EXPECT_EQ(m.Validate(), "triangle index count 5 is not a multiple of 3");
  m = Primitives::Quad();
  m.normals.pop_back();
  EXPECT_EQ(m.Validate(), "normal count 3 does not match 4 vertices");
  m = Primitives::Quad();
  m.colors.resize(4);
  m.colors32.resize(4);
  EXPECT_EQ(m.Validate(), "both float and 8-bit colours are set");
  m = Primitives::Quad();
  m.topology = Topology::Lines;
  // Four indices would fail as triangles but form two whole pairs as lines.
  m.indices = {0, 1, 1, 2};
  EXPECT_EQ(m.Validate(), "");
}

}  // namespace

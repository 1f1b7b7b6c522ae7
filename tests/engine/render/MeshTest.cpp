// Meshes: channel writes, refused triangles, normals and bounds, and lazy uploads.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "support/CountingDevice.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::CountingDevice;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

// Builds small meshes by hand and checks what their setters accept, what they derive and what
// reaches the render device. Triangles are checked against the vertices present at the time of the
// call, so vertices go in first, and a refused write logs an error and leaves the mesh as it was.
// The upload test puts a CountingDevice into the RenderModule and reads its counters after stepped
// frames; the filter test follows who shares a mesh and who owns a copy. Most cases start from the
// same square, with 4 vertices and 6 indices.
std::shared_ptr<Mesh> Quad() {
  auto mesh = std::make_shared<Mesh>("quad");
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST(Meshes, BadTrianglesAreRefusedAndTheOldOnesKept) {
  TestEngine t;
  auto mesh = Quad();
  struct Case {
    const char* label;
    std::vector<int> triangles;
    const char* error;
  } cases[] = {
      {"past the end", {0, 1, 4}, "Mesh 'quad': triangle index out of range"},
      {"negative", {0, -1, 2}, "Mesh 'quad': triangle index out of range"},
      {"not whole triangles", {0, 1, 2, 3}, "Mesh 'quad': triangle index count 4 is not a multiple of 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Two cases expect the same message, so without clearing, the first one's error would satisfy
    // the second.
    t.log().Clear();
    EXPECT_FALSE(mesh->SetTriangles(c.triangles));
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, c.error)) << t.log().Dump();
    // The whole list is refused, including its valid indices; nothing is written in part.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  }
  // Shrinking the vertices under the triangles is refused the same way.
  t.log().Clear();
  // The triangles still use indices up to 3, which two vertices cannot satisfy.
  EXPECT_FALSE(mesh->SetVertices({{0, 0, 0}, {1, 0, 0}}));
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Mesh 'quad': triangle index out of range"));
  EXPECT_EQ(mesh->vertexCount(), 4);
}

TEST(Meshes, AppendGrowsInPlaceOrRefusesAndKeepsTheMesh) {
  TestEngine t;
  auto mesh = Quad();
  mesh->SetColors(std::vector<Color>(4, Color::white));
  const std::vector<Vector3> more{{2, 0, -1}, {2, 3, 0}, {3, 3, 0}};
  const std::vector<Color> moreColors(3, Color::black);
  // An append must bring one entry per new vertex for a channel the mesh already has, here
  // colours, and nothing for a channel it lacks, here normals. Indices count from the start of the
  // grown mesh: 4 old and 3 new vertices make 6 the last valid one and 7 the first refused.
  struct Case {
    const char* label;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    const char* error;
  } refused[] = {
      {"a colour missing", {}, {Color::black}, {4, 5, 6}, "Mesh 'quad': appended channels do not match its vertices"},
      {"a channel the mesh lacks", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, moreColors, {4, 5, 6},
       "Mesh 'quad': appended channels do not match its vertices"},
      {"an index past the new end", {}, moreColors, {4, 5, 7}, "Mesh 'quad': triangle index out of range"},
      {"not whole triangles", {}, moreColors, {4, 5}, "Mesh 'quad': triangle index count 2 is not a multiple of 3"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.label);
    t.log().Clear();
    // An unchanged version shows that a refused append does not even mark the mesh as modified.
    const std::uint32_t version = mesh->version();
    EXPECT_FALSE(mesh->Append(more, c.normals, {}, c.colors, {}, c.triangles));
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, c.error)) << t.log().Dump();
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->colors().size(), 4u);
    EXPECT_EQ(mesh->version(), version);
  }
  const std::uint32_t version = mesh->version();
  // The second triangle joins old vertices 0 and 3 to new vertex 4, so appended triangles may
  // reach back into the existing mesh.
  ASSERT_TRUE(mesh->Append(more, {}, {}, moreColors, {}, std::vector<int>{4, 5, 6, 0, 4, 3}));
  EXPECT_NE(mesh->version(), version);
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 0, 4, 3}));
  EXPECT_EQ(mesh->colors()[6], Color::black);
  // The grown bounds are the ones a full recount gives.
  const Bounds grown = mesh->bounds();
  // The bounds were copied beforehand, because this call overwrites the ones that Append kept up.
  mesh->RecalculateBounds();
  EXPECT_TRUE(Near(grown.min(), mesh->bounds().min()));
  EXPECT_TRUE(Near(grown.max(), mesh->bounds().max()));
  EXPECT_TRUE(Near(grown.max(), Vector3(3, 3, 0)));
}

TEST(Meshes, RewrittenInOrderAfterClearWithoutComplaint) {
  TestEngine t;
  auto mesh = Quad();
  // Skid marks: clear, then every channel, then triangles, every frame.
  for (int frame = 1; frame <= 3; ++frame) {
    mesh->Clear();
    std::vector<Vector3> v;
    std::vector<int> tris;
    // Lays frame + 1 pairs of vertices, so the last frame has 4 pairs, or 8 vertices, and 3
    // segments between them.
    for (int i = 0; i <= frame; ++i) {
      v.push_back({static_cast<float>(i), 0, 0});
      v.push_back({static_cast<float>(i), 0, 1});
    }
    for (int i = 0; i < frame; ++i) {
      // First vertex of the segment's near pair. For i = 1, b is 2 and the triangles are 2, 3, 5
      // and 2, 5, 4.
      int b = i * 2;
      tris.insert(tris.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
    // Has to come before SetTriangles, since the mesh is empty after Clear and any index would be
    // out of range.
    ASSERT_TRUE(mesh->SetVertices(v));
    mesh->SetNormals(std::vector<Vector3>(v.size(), Vector3::up));
    mesh->SetColors(std::vector<Color>(v.size(), Color::black));
    mesh->SetUV(std::vector<Vector2>(v.size(), Vector2(0, 0)));
    ASSERT_TRUE(mesh->SetTriangles(tris));
  }
  EXPECT_EQ(t.log().Count(LogLevel::Error), 0) << t.log().Dump();
  EXPECT_EQ(mesh->vertexCount(), 8);
  // No call to RecalculateBounds is needed: x runs from 0 to 3 and z from 0 to 1 after the last
  // frame.
  EXPECT_TRUE(Near(mesh->bounds().center, {1.5f, 0, 0.5f}));
  EXPECT_TRUE(Near(mesh->bounds().size(), {3, 0, 1}));
}

TEST(Meshes, NormalsFaceTheSideTrianglesWindClockwiseFrom) {
  TestEngine t;
  auto mesh = Quad();  // clockwise seen from -Z
  mesh->RecalculateNormals();
  ASSERT_EQ(mesh->normals().size(), 4u);
  for (const Vector3& n : mesh->normals()) EXPECT_TRUE(Near(n, {0, 0, -1}));
  // The primitives agree with that rule.
  auto cube = Mesh::FromPrimitive(PrimitiveType::Cube);
  // Takes a copy, as the recalculation on the next line replaces the mesh's own normals.
  auto normals = cube->normals();
  cube->RecalculateNormals();
  for (size_t i = 0; i < normals.size(); ++i) EXPECT_TRUE(Near(cube->normals()[i], normals[i], 1e-4f)) << i;
  EXPECT_TRUE(Near(cube->bounds().size(), {1, 1, 1}));
}

TEST(Meshes, UploadOnlyWhenChangedAndOncePerFrame) {
  TestEngine t;
  auto device = std::make_unique<CountingDevice>();
  // The pointer is moved into the module below, so the counters are read through this reference.
  CountingDevice& dev = *device;
  RenderModule::Get().SetDevice(std::move(device));
  auto& camGo = GameObject::Create("cam");
  camGo.AddComponent<Camera>();
  auto& go = GameObject::Create("skid");
  auto mesh = Quad();
  go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  go.AddComponent<MeshRenderer>();
  go.transform().SetPosition({0, 0, 5});

  t.Step();
  EXPECT_EQ(dev.creates, 1);
  EXPECT_EQ(dev.lastItems, 1u);
  t.Step(3);
  // The sum covers both ways of sending a mesh, so four frames have cost just the first create.
  EXPECT_EQ(dev.creates + dev.updates, 1);  // unchanged: nothing sent
  // Several writes in a frame reach the device once, as an update of the same mesh.
  mesh->SetVertices({{-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {2, -1, 0}});
  mesh->SetTriangles({0, 1, 2});
  t.Step();
  EXPECT_EQ(dev.creates, 1);
  EXPECT_EQ(dev.updates, 1);
  // Two submeshes need two device meshes.
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 2, 3}, 1);
  go.GetComponent<MeshRenderer>()->SetSharedMaterials({Material::Create(ShaderKind::Lit), Material::Create(ShaderKind::Unlit)});
  t.Step();
  EXPECT_EQ(dev.lastItems, 2u);
  // One create from the first frame and two for the submeshes make 3; the single device mesh they
  // replace accounts for the one destroy.
  EXPECT_EQ(dev.creates, 3);
  EXPECT_EQ(dev.destroys, 1);
  // The last mesh holder going frees the device meshes.
  Destroy(go);
  t.Step();
  // The test's own pointer is the last holder. Dropping it frees the two submesh device meshes
  // without another frame, taking destroys from 1 to 3.
  mesh.reset();
  EXPECT_EQ(dev.destroys, 3);
}

TEST(Meshes, AFilterHandsOutItsOwnCopy) {
  TestEngine t;
  GameObject& a = CreatePrimitive(PrimitiveType::Cube);
  GameObject& b = CreatePrimitive(PrimitiveType::Cube, "other");
  EXPECT_EQ(a.name(), "Cube");
  EXPECT_EQ(b.name(), "other");
  auto& fa = *a.GetComponent<MeshFilter>();
  auto& fb = *b.GetComponent<MeshFilter>();
  // Primitives of one type share a single mesh until a filter is asked for its own.
  EXPECT_EQ(fa.sharedMesh(), fb.sharedMesh());
  EXPECT_EQ(fa.sharedMesh(), Mesh::Primitive(PrimitiveType::Cube));
  auto own = fa.mesh();
  EXPECT_NE(own, fb.sharedMesh());
  // The copy is made on the first call only; it then becomes the filter's shared mesh, so later
  // calls return it again.
  EXPECT_EQ(fa.mesh(), own);
  EXPECT_EQ(fa.sharedMesh(), own);
  own->SetVertices({});
  EXPECT_EQ(fb.sharedMesh()->vertexCount(), 24);
}

}  // namespace

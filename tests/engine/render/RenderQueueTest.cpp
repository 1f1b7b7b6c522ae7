// Culling, detail selection, batching and ordering of a view's draws, without GL.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/device/RenderQueue.h"
#include "support/RenderTestMath.h"

using namespace engine::gfx;

namespace {

// Feeds hand-made items to a RenderQueue and inspects the draws it plans. The fixture supplies a
// camera at the origin looking along +Z, so an item's z is also its depth. Build culls, picks
// detail, sorts and merges; its results are a list of draws and one shared instance array, into
// which a draw points by first instance and count. Tests change the view before calling Build and
// read the queue afterwards.
class RenderQueueTest : public testing::Test {
 protected:
  RenderQueueTest() {
    view.cameraPosition = {0, 0, 0};
    view.view = rendertest::LookAt({0, 0, 0}, {0, 0, 1});
    view.projection = rendertest::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  }

  // The bounding sphere is centred on the model's position, so culling judges the item where it
  // would be drawn.
  DrawItem Item(MeshHandle mesh, Vec3 at, const Material& m = Material::Make(ShaderKind::Lit), float radius = 1) {
    DrawItem it;
    it.mesh = mesh;
    it.model = rendertest::Trs(at);
    it.material = m;
    it.boundsCenter = at;
    it.boundsRadius = radius;
    return it;
  }

  // Leaves out sky and line entries, so batch counts concern meshes alone.
  std::vector<QueuedDraw> MeshDraws() const {
    std::vector<QueuedDraw> out;
    for (const QueuedDraw& d : queue.draws())
      if (d.type == QueuedDraw::Type::Mesh) out.push_back(d);
    return out;
  }

  View view;
  RenderQueue queue;
  // No device exists here; the handles are bare numbers that tell two meshes apart.
  const MeshHandle cube{1}, sphere{2};
};

TEST_F(RenderQueueTest, ItemsSharingMeshAndMaterialStateBecomeOneInstancedBatch) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 500; ++i) {
    Material m = Material::Make(ShaderKind::Lit, {i / 500.0f, 0.5f, 0.5f, 1});  // colours differ per instance
    m.textureOffset = {i * 0.01f, 0};
    // Integer division puts 20 items in a row, 25 rows deep from z 20 to 44, all inside the view.
    items.push_back(Item(cube, {static_cast<float>(i % 20) - 10, 0, 20.0f + i / 20}, m));
  }
  queue.Build(view, items, {}, {});
  ASSERT_EQ(MeshDraws().size(), 1u);
  EXPECT_EQ(MeshDraws()[0].instanceCount, 500u);
  EXPECT_EQ(queue.instances().size(), 500u);
  // Nearest first inside the batch, so early depth rejects the rest.
  EXPECT_LT(queue.instances().front().model[14], queue.instances().back().model[14]);
}

TEST_F(RenderQueueTest, MeshTextureStateAndMirroringSplitBatches) {
  Material textured = Material::Make(ShaderKind::Lit);
  textured.texture = TextureHandle{7};
  Material unculled = Material::Make(ShaderKind::Lit);
  unculled.cull = false;
  std::vector<DrawItem> items = {Item(cube, {0, 0, 10}), Item(cube, {1, 0, 10}), Item(sphere, {0, 0, 12}),
                                 Item(cube, {0, 0, 14}, textured), Item(cube, {0, 0, 16}, unculled),
                                 Item(cube, {0, 0, 18}, Material::Make(ShaderKind::Unlit))};
  DrawItem mirrored = Item(cube, {2, 0, 10});
  // A negative scale on one axis reverses the triangle winding, so this item cannot share a draw
  // with unmirrored cubes.
  mirrored.model = rendertest::Trs({2, 0, 10}, 0, {-1, 1, 1});
  items.push_back(mirrored);
  queue.Build(view, items, {}, {});
  const auto draws = MeshDraws();
  // The two plain cubes merge into one draw; the sphere and the textured, unculled, unlit and
  // mirrored cubes take one each, making 6.
  ASSERT_EQ(draws.size(), 6u);
  int mirroredDraws = 0;
  for (const QueuedDraw& d : draws) mirroredDraws += d.mirrored;
  EXPECT_EQ(mirroredDraws, 1);
}

TEST_F(RenderQueueTest, CullsOutsideTheFrustumAndBeyondDrawDistance) {
  view.drawDistance = 100;
  std::vector<DrawItem> items = {
      Item(cube, {0, 0, 50}),     // in view
      Item(cube, {0, 0, -20}),    // behind
      Item(cube, {200, 0, 20}),   // far to the right
      Item(cube, {0, 0, 150}),    // beyond the draw distance
      Item(cube, {0, 0, 100.5f}), // its sphere still reaches into range
  };
  DrawItem unbounded = Item(cube, {0, 0, -50});
  unbounded.boundsRadius = -1;  // no bounds: always drawn
  items.push_back(unbounded);
  queue.Build(view, items, {}, {});
  // Behind, far right and z 150 are dropped. The item at 100.5 stays because its radius of 1
  // brings its near side to 99.5, within the limit of 100.
  EXPECT_EQ(queue.culled(), 3);
  EXPECT_EQ(queue.instances().size(), 3u);
}

TEST_F(RenderQueueTest, BlendedDrawsComeAfterOpaqueFarthestFirstAndSkyInBetween) {
  view.clear = ClearFlags::Sky;
  const Material glass = Material::Make(ShaderKind::Transparent, {1, 1, 1, 0.5f});
  const Material glow = Material::Make(ShaderKind::Additive);
  std::vector<DrawItem> items = {Item(cube, {0, 0, 10}, glass), Item(cube, {0, 0, 30}, glow),
                                 Item(cube, {0, 0, 20}), Item(cube, {0, 0, 40}, glass)};
  const LinePoint points[] = {{{0, 0, 25}, 0.2f, {}}, {{1, 0, 25}, 0.2f, {}}};
  const LineStrip lines[] = {{points}};
  queue.Build(view, items, lines, {});
  const auto& d = queue.draws();
  // One opaque cube, the sky, three blended cubes and the line.
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0].blend, BlendMode::Opaque);
  EXPECT_EQ(d[1].type, QueuedDraw::Type::SkyBackground);
  // 40 (glass), 30 (glow), 25 (line), 10 (glass): two glass items apart are not merged.
  EXPECT_EQ(d[2].blend, BlendMode::Alpha);
  EXPECT_EQ(d[3].blend, BlendMode::Additive);
  EXPECT_EQ(d[4].type, QueuedDraw::Type::Line);
  EXPECT_EQ(d[5].blend, BlendMode::Alpha);
  // Instances of different draws lie in one array, so the lookup goes through the draw's
  // firstInstance. Depth 40 confirms that the farther glass item comes first.
  EXPECT_FLOAT_EQ(queue.instances()[d[2].firstInstance].model[14], 40);
}

TEST_F(RenderQueueTest, FarItemsUseTheLowerDetailMesh) {
  // Swaps in mesh 99 below a radius of 20 pixels, which lies between the sizes of the two spheres.
  struct Lods : LodSelector {
    MeshHandle Select(MeshHandle mesh, float pixelRadius) const override {
      return pixelRadius < 20 ? MeshHandle{99} : mesh;
    }
  } lods;
  // 720 px high, 60 degree view: a 1 m sphere covers about 62 px at 10 m and 3 px at 200 m.
  std::vector<DrawItem> items = {Item(sphere, {0, 0, 10}), Item(sphere, {0, 0, 200})};
  // The height of 720 turns size into pixels: 360 / tan(30) is about 623 at 1 m, so 62 at 10 m
  // keeps the sphere and 3 at 200 m selects 99.
  queue.Build(view, items, {}, {}, &lods, 720);
  const auto draws = MeshDraws();
  // Both items went in with the same mesh; the detail choice is what splits them into two draws.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].mesh, sphere);
  EXPECT_EQ(draws[1].mesh, MeshHandle{99});
}

}  // namespace

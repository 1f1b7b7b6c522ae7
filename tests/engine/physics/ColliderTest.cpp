/*
 * Covers what a collider brings to the physics world: its layer, its material, its shape and the
 * body it belongs to. Layer names and material mixing are checked as plain values first; the later
 * tests step a world and read positions, velocities and ray hits. Changes to materials, parents
 * and layers are made on live objects too, and they have to show after the next steps or an
 * explicit sync.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TerrainCollider.h"

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

TEST(LayerNames, BuiltInsProjectLayersAndMasks) {
  TestEngine t;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("IgnoreRaycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  LayerMask::SetLayerName(8, "Player");
  LayerMask::SetLayerName(9, "Vehicle");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  EXPECT_EQ(LayerMask::GetMask({"Player", "Vehicle", "Nope"}), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), 1 | 16);
  LogCapture log;
  LayerMask::SetLayerName(32, "Bad");
  EXPECT_EQ(log.Count("LayerMask: layer 32 out of range"), 1);
  // As masks, -5 is every bit but the one worth 4, which is layer 2, so default rays pass over
  // Ignore Raycast. IgnoreRaycastLayer is that bit, 1 << 2, and not the layer's index.
  EXPECT_EQ(Physics::DefaultRaycastLayers, -5);
  EXPECT_EQ(Physics::AllLayers, -1);
  EXPECT_EQ(Physics::IgnoreRaycastLayer, 4);
}

TEST(Materials, CombineModesByPriority) {
  using C = PhysicMaterialCombine;
  // When the modes differ the stronger one decides, in the order Average, Minimum, Multiply,
  // Maximum. Minimum with Multiply therefore gives 0.2 * 0.8 = 0.16 and not 0.2.
  struct Case {
    C a, b;
    float expected;
  } cases[] = {
      {C::Average, C::Average, 0.5f},  {C::Average, C::Minimum, 0.2f},  {C::Minimum, C::Multiply, 0.16f},
      {C::Multiply, C::Maximum, 0.8f}, {C::Maximum, C::Average, 0.8f}, {C::Minimum, C::Minimum, 0.2f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected) << "symmetric";
  }
  PhysicMaterial m;
  EXPECT_FLOAT_EQ(m.dynamicFriction, 0.6f);
  EXPECT_FLOAT_EQ(m.staticFriction, 0.6f);
  EXPECT_FLOAT_EQ(m.bounciness, 0.0f);
}

TEST(Materials, SharedIsTheAssetAndMaterialAPrivateCopy) {
  TestEngine t;
  auto ice = std::make_shared<PhysicMaterial>("Ice");
  BoxCollider& a = StaticBox("a", {0, 0, 0}, Vector3::one);
  BoxCollider& b = StaticBox("b", {5, 0, 0}, Vector3::one);
  a.SetSharedMaterial(ice);
  b.SetSharedMaterial(ice);
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial()) << "compared by identity";
  // The first call copies the shared material and puts the copy in its place on this collider
  // alone. The identity check on the two colliders has to come before it, since they differ from
  // here on.
  auto mine = a.material();
  EXPECT_NE(mine, ice);
  EXPECT_EQ(mine->name, "Ice (Instance)");
  EXPECT_EQ(a.material(), mine) << "made once";
  EXPECT_EQ(a.sharedMaterial(), mine);
  mine->dynamicFriction = 0;
  EXPECT_FLOAT_EQ(ice->dynamicFriction, 0.6f);
  EXPECT_EQ(b.sharedMaterial(), ice);
}

TEST(Materials, FrictionAndBouncinessReachTheSolver) {
  TestEngine t;
  Ground();
  auto ice = std::make_shared<PhysicMaterial>("Ice");
  ice->dynamicFriction = ice->staticFriction = 0;
  // Minimum outranks Average, so against a surface with the default 0.6 the pair gets 0; with
  // Average it would keep 0.3 and the slider would slow down.
  ice->frictionCombine = PhysicMaterialCombine::Minimum;
  auto rubber = std::make_shared<PhysicMaterial>("Rubber");
  rubber->bounciness = 0.9f;
  rubber->bounceCombine = PhysicMaterialCombine::Maximum;
  Rigidbody& slider = DynamicBox("slider", {0, 0.5f, 0});
  slider.GetComponent<BoxCollider>()->SetSharedMaterial(ice);
  Rigidbody& sticky = DynamicBox("sticky", {0, 0.5f, 10});
  Rigidbody& ball = DynamicSphere("ball", {20, 3, 0});
  ball.GetComponent<SphereCollider>()->SetSharedMaterial(rubber);
  t.Step(5);
  slider.SetVelocity({4, 0, 0});
  sticky.SetVelocity({4, 0, 0});
  t.StepSeconds(1);
  EXPECT_NEAR(slider.velocity().x, 4.0f, 0.05f) << "no friction on ice";
  EXPECT_LT(sticky.velocity().x, 0.1f) << "0.6 friction stops it within a second";
  // Heights count only once the ball has been seen near the ground, so what is measured is a rise
  // after a landing and not the height it came from.
  float highest = 0;
  bool fell = false;
  for (int i = 0; i < 150; ++i) {
    t.Step();
    const float y = ball.transform().position().y;
    if (y < 0.6f) fell = true;
    if (fell) highest = std::max(highest, y);
  }
  EXPECT_GT(highest, 2.0f) << "bounces most of the way back up";
  // Materials given or taken on a body already in the world: its own copy turned to ice slides,
  // and the ice taken away sticks again.
  auto own = sticky.GetComponent<BoxCollider>()->material();
  own->dynamicFriction = own->staticFriction = 0;
  own->frictionCombine = PhysicMaterialCombine::Minimum;
  sticky.SetVelocity({4, 0, 0});
  t.StepSeconds(1);
  EXPECT_NEAR(sticky.velocity().x, 4.0f, 0.05f);
  // The slider is still moving at about 4 m/s because nothing has braked it, so it needs no new
  // push to show that friction is back.
  slider.GetComponent<BoxCollider>()->SetSharedMaterial(nullptr);
  t.StepSeconds(1);
  EXPECT_LT(slider.velocity().x, 0.1f);
}

TEST(Colliders, TerrainHeightsRaysAndResting) {
  TestEngine t;
  auto data = std::make_shared<TerrainData>();
  data->resolution = 5;
  data->size = {40, 10, 40};
  data->heights.assign(25, 0.0f);
  // Five samples over 40 m put one every 10 m, and index 12 is row 2, column 2, which the -20
  // offset places at world (0, 0). Heights are fractions of size.y, so 0.5 is 5 m, and halfway to
  // the next sample at x = -5 it is 2.5 m.
  data->heights[12] = 0.5f;  // a hump in the middle
  GameObject& go = GameObject::Create("terrain");
  go.transform().SetPosition({-20, 0, -20});
  auto& terrain = go.AddComponent<TerrainCollider>();
  terrain.SetTerrainData(data);
  EXPECT_FLOAT_EQ(terrain.SampleHeight({0, 100, 0}), 5.0f);
  EXPECT_FLOAT_EQ(terrain.SampleHeight({-5, 100, 0}), 2.5f);
  EXPECT_FLOAT_EQ(terrain.SampleHeight({-15, 100, 3}), 0.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), &terrain);
  EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
  // The middle of a cell with one raised corner: its height depends on how the cell is split into
  // triangles. The ray and SampleHeight must agree on that split, so one is checked against the
  // other and not against a number.
  ASSERT_TRUE(Physics::Raycast({-5, 20, -5}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, terrain.SampleHeight({-5, 0, -5}), 1e-3f);
  ASSERT_TRUE(Physics::SphereCast({15, 20, 15}, 0.5f, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, -1, 0}, {0, -1, 0})) << "nothing under the terrain";
  Rigidbody& ball = DynamicSphere("ball", {-15, 3, -15}, 0.5f);
  ball.SetDrag(1);
  t.StepSeconds(3);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
  LogCapture log;
  auto bad = std::make_shared<TerrainData>();
  bad->resolution = 4;
  terrain.SetTerrainData(bad);
  EXPECT_EQ(log.Count("TerrainCollider 'terrain': height grid does not match its resolution"), 1);
}

TEST(Colliders, ClonesReparentingAndPerColliderLayers) {
  TestEngine t;
  Ground();
  Rigidbody& crate = DynamicBox("crate", {0, 3, 0}, Vector3::one, 4);
  crate.SetDrag(0.5f);
  crate.GetComponent<BoxCollider>()->SetIsTrigger(false);
  GameObject& copy = Instantiate(crate.gameObject(), Vector3(5, 3, 0), Quaternion::identity);
  Ref<Rigidbody> rb = copy.GetComponent<Rigidbody>();
  ASSERT_TRUE(rb);
  EXPECT_FLOAT_EQ(rb->mass(), 4);
  EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
  EXPECT_EQ(copy.GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  t.StepSeconds(2);
  EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.02f);

  // A collider moved under a body becomes part of it.
  BoxCollider& loose = StaticBox("loose", {20, 5, 0}, {0.5f, 0.5f, 0.5f});
  EXPECT_FALSE(loose.attachedRigidbody());
  loose.transform().SetParent(&copy.transform(), true);
  // No step runs between the change of parent and the check, so the sync is what brings the new
  // owner into physics.
  Physics::SyncTransforms();
  EXPECT_EQ(loose.attachedRigidbody(), rb);
  loose.transform().SetParent(nullptr, true);
  Physics::SyncTransforms();
  EXPECT_FALSE(loose.attachedRigidbody());

  // One collider of a body on a layer that passes through the ground.
  GameObject& cart = GameObject::Create("cart");
  cart.transform().SetPosition({-10, 2, 0});
  cart.AddComponent<BoxCollider>();
  GameObject& antenna = GameObject::Create("antenna");
  antenna.transform().SetParent(&cart.transform(), false);
  // The antenna reaches from 1 to 2 m below the cart's middle. If it touched the ground the cart
  // would stay at height 2; resting at 0.5 shows that layers are judged per collider and not per
  // body.
  antenna.transform().SetLocalPosition({0, -1.5f, 0});
  antenna.AddComponent<BoxCollider>().SetSize({0.2f, 1, 0.2f});
  antenna.SetLayer(9);
  cart.AddComponent<Rigidbody>();
  Physics::IgnoreLayerCollision(0, 9);
  t.StepSeconds(3);
  EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.03f) << "rests on its main box; the antenna goes through";
}

}  // namespace

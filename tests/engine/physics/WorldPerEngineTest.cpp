// Each engine has its own physics world: a second engine in the same process neither sees the
// first one's colliders nor takes in its bodies, whichever of them is current.
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

TEST(PhysicsWorldPerEngine, TwoEnginesKeepTheirOwnWorlds) {
  auto outer = std::make_unique<engine::testing::TestEngine>();
  Ground();
  Rigidbody& box = DynamicBox("Box", {0, 3, 0});
  auto& heard = box.gameObject().AddComponent<ContactLog>();
  PhysicsWorld* outerWorld = PhysicsWorld::Find();
  ASSERT_NE(outerWorld, nullptr);

  {
    engine::testing::TestEngine inner;
    EXPECT_EQ(PhysicsWorld::Find(), nullptr);  // made on first use, per engine
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 20.0f));
    ASSERT_NE(PhysicsWorld::Find(), nullptr);
    EXPECT_NE(PhysicsWorld::Find(), outerWorld);
    Rigidbody& other = DynamicSphere("Other", {0, 1, 0});
    other.SetUseGravity(false);

    // The outer engine's body is moved and read while the inner engine is current.
    box.SetPosition({5, 3, 0});
    EXPECT_TRUE(testmath::Near(box.position(), Vector3(5, 3, 0)));
    outer->Step(60);
    EXPECT_EQ(heard.Count("CollisionEnter Ground"), 1);
    EXPECT_EQ(heard.Count("CollisionEnter Other"), 0);
    EXPECT_NEAR(box.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(box.position().x, 5.0f, 0.05f);

    inner.Step(30);
    EXPECT_TRUE(testmath::Near(other.position(), Vector3(0, 1, 0)));
    EXPECT_FALSE(Physics::Raycast({5, 10, 0}, Vector3::down, hit, 20.0f));  // not the outer box
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 20.0f));
    EXPECT_EQ(hit.collider->gameObject().name(), "Other");
  }

  EXPECT_EQ(PhysicsWorld::Find(), outerWorld);
  outer->Step(5);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down, hit, 20.0f));
  EXPECT_EQ(hit.collider->gameObject().name(), "Box");
  EXPECT_EQ(heard.Count("CollisionExit"), 0);
}

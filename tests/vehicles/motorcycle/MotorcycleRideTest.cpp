// The town's motorcycle on its wheel colliders at the 0.02 s step, a rider's capsule on its
// seat: it stays up while ridden, gets up to speed and leans into a turn.
#include <gtest/gtest.h>

#include "MotorcycleFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/wheels/qvEngineSound.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using namespace motorcycletest;

namespace {

TEST(MotorcycleRide, RidesUprightAtTheFixedStepAndLeansIntoATurn) {
  TestEngine t;
  Ground();
  Bike b = MakeBike({0, 0, 0});
  t.Step(5);
  // The hero's body as the rider seats it: kinematic, its riding capsule clear of the rear wheel.
  GameObject& h = GameObject::Create("Rider");
  h.AddComponent<Rigidbody>().SetIsKinematic(true);
  auto& cap = h.AddComponent<CapsuleCollider>();
  cap.SetCenter({0, 0.85f, 0});
  cap.SetHeight(0.9f);
  cap.SetRadius(0.3f);
  h.transform().SetParent(b.parts.root->transform().Find("Seat"), false);
  Physics::IgnoreCollision(cap, *b.vc().capsuleCollider, true);
  b.vc().EnterActionState(nullptr);
  b.vc().rb->AddForce(-b.tr().up() * b.vc().rb->mass(), ForceMode::Impulse);
  t.StepSeconds(b.vc().engineSound->acEngineStart->length() + 0.2f);
  ASSERT_TRUE(b.vc().isEngineOn);
  EXPECT_GT(b.tr().up().y, 0.99f);
  float top = 0;
  for (int i = 0; i < 300; ++i) {
    b.Drive(0, 1);
    t.Step(1);
    top = std::max(top, b.vc().Speed());
  }
  EXPECT_GT(b.tr().up().y, 0.99f);
  EXPECT_GT(b.tr().position().z, 40);
  EXPECT_GT(top, 25);
  for (int i = 0; i < 50; ++i) {
    b.Drive(-0.5f, 1);
    t.Step(1);
  }
  EXPECT_GT(b.tr().up().y, 0.99f);       // the body stays level...
  EXPECT_GT(b.vc().leaningAngle, 5);      // ...while the model leans left into the left turn
  EXPECT_LT(b.tr().eulerAngles().y, 350);  // and it has turned left
  EXPECT_GT(b.tr().eulerAngles().y, 180);
}

}  // namespace

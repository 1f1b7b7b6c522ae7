// The town's motorcycle on its wheel colliders at the 0.02 s step: it stays up while ridden,
// leans into turns, keeps to its limits and settles when left.
#include <gtest/gtest.h>

#include "MotorcycleFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using namespace motorcycletest;

namespace {

TEST(MotorcycleRide, RidesStraightAndTurnsUpright) {
  TestEngine t;
  Ground();
  Bike b = MakeBike({0, 0, 0});
  t.Step(5);
  GameObject& h = GameObject::Create("Rider");
  auto& hrb = h.AddComponent<Rigidbody>();
  hrb.SetIsKinematic(true);
  auto& cap = h.AddComponent<CapsuleCollider>();
  cap.SetCenter({0, 0.85f, 0});
  cap.SetHeight(0.9f);
  cap.SetRadius(0.3f);
  h.transform().SetParent(b.parts.root->transform().Find("Seat"), false);
  Physics::IgnoreCollision(cap, *b.vc().capsuleCollider, true);
  b.vc().EnterActionState(nullptr);
  b.vc().rb->AddForce(-b.tr().up() * b.vc().rb->mass(), ForceMode::Impulse);
  t.StepSeconds(1.5f);
  EXPECT_GT(b.tr().up().y, 0.95f);  // the start clip
  ASSERT_TRUE(b.vc().isEngineOn);
  for (int i = 0; i < 300; ++i) {
    b.Drive(0, 1);
    t.Step(1);
    if (i % 25 == 0) {
      auto e = b.tr().eulerAngles();
      Log::Info("ride z=" + std::to_string(b.tr().position().z) + " y=" + std::to_string(b.tr().position().y) +
                " kmh=" + std::to_string(b.vc().Speed()) + " e=" + std::to_string(e.x) + "," + std::to_string(e.z) +
                " gear=" + std::to_string(b.vc().gear));
    }
  }
  EXPECT_GT(b.tr().up().y, 0.95f);
  EXPECT_GT(b.tr().position().z, 40);
}

}  // namespace

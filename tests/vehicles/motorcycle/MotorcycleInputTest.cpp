// The motorcycle's input: buttons only while someone rides, the jump on the press, the locks,
// and nothing at all while the game is paused.
#include <gtest/gtest.h>

#include "MotorcycleFixture.h"
#include "engine/input/Input.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/wheels/qvEngineSound.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using namespace motorcycletest;

namespace {

class MotorcycleInputs : public ::testing::Test {
 protected:
  TestEngine t;
  Bike b;
  void SetUp() override {
    Ground();
    b = MakeBike();
    t.Step(2);
    // Without a start clip the engine runs as soon as someone mounts, so the tests need not wait
    // for it.
    b.vc().engineSound->acEngineStart = nullptr;
  }
};

TEST_F(MotorcycleInputs, ButtonsAreReadOnlyWithARiderAndTheJumpOncePerPress) {
  // The key goes down before anyone rides and stays down, so the same press must be ignored now
  // and count once a rider is on.
  Input::QueueKey("LeftShift", true);
  t.Step(2);
  EXPECT_FALSE(b.vc().boostInput);  // nobody rides
  GameObject& hero = GameObject::Create("Rider");
  auto& rider = hero.AddComponent<qvMotorcycleRider>();
  b.vc().EnterActionState(&rider);
  t.Step(1);
  EXPECT_TRUE(b.vc().boostInput);
  Input::QueueKey("LeftShift", false);
  t.Step(1);
  EXPECT_FALSE(b.vc().boostInput);
  Input::QueueKey("LeftControl", true);
  t.Step(10);  // held: one jump
  Input::QueueKey("LeftControl", false);
  t.Step(1);
  EXPECT_EQ(b.vc().maxJumpCount.current, 1);
  // Locked, boost and handbrake keep what they were.
  b.vc().handBrakeInput = true;
  // No handbrake key is down, so input that was still being read would write false over the flag
  // set above.
  b.input().SetLockAllInput(true);
  t.Step(2);
  EXPECT_TRUE(b.vc().handBrakeInput);
  // The lock covers the axes as well: the call arrives, but the bike's input stays zero.
  b.input().MoveInput(1, 0, 1);
  EXPECT_EQ(b.vc().input, Vector3::zero);
}

TEST_F(MotorcycleInputs, TheFrameEventRunsInSubscriptionOrderAndNothingRunsWhilePaused) {
  std::vector<int> order;
  b.input().onUpdate.Add(b.parts.root, [&](float) { order.push_back(1); }, "a");
  b.input().onUpdate.Add(b.parts.root, [&](float) { order.push_back(2); }, "b");
  t.Step(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  b.vc().EnterActionState(nullptr);
  const Vector3 at = b.tr().position();
  // A time scale of zero is the pause. The 30 steps below still run, yet no frame event may fire
  // and the full throttle may not move the bike.
  Time::SetTimeScale(0);
  b.input().MoveInput(0, 0, 1);
  t.Step(30);
  EXPECT_EQ(order.size(), 2u);
  EXPECT_LT((b.tr().position() - at).magnitude(), 1e-4f);
  // The time scale is static, so it is put back for whatever runs next.
  Time::SetTimeScale(1);
}

}  // namespace

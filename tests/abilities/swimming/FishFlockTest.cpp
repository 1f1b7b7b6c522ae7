// The fish flock: where the fish start, keeping to the box, neighbours, the target point and a
// fish's death.
#include "abilities/swimming/qvSimpleDemoFish.h"
#include "abilities/swimming/qvSimpleDemoFlock.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kits/character/Damage.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace com::tarvel::games;

class FishFlock : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  // Kept inactive, so an active object with this name can only be a reward that a fish has
  // dropped.
  GameObject& reward = Reward();

  static GameObject& Reward() {
    GameObject& r = GameObject::Create("Reward");
    r.SetActive(false);
    return r;
  }
  // Stays inactive as a template; the flock's copies are the ones that swim. Its health of 10 lets
  // a single hit of 50 kill a fish, and the death event is bound to OnDead by name.
  GameObject& FishTemplate() {
    GameObject& fish = GameObject::Create("Fish");
    fish.SetActive(false);
    fish.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& f = fish.AddComponent<qvSimpleDemoFish>();
    f.maxHealth = 10;
    f.onDead.Bind(Ref<Object>(f), "OnDead");
    f.deadRewardPrefabList = {Ref<GameObject>(reward)};
    return fish;
  }
  // The scale is the full size of the box, so fish may be half of it away from the position on
  // each axis. Passing no prefab uses FishTemplate().
  qvSimpleDemoFlock& Flock(const Vector3& at, const Vector3& scale, int count, GameObject* prefab = nullptr) {
    GameObject& go = GameObject::Create("Flock");
    // Inactive until the prefab, holder and count are set, because the flock starts to run once it
    // is activated.
    go.SetActive(false);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(scale);
    auto& flock = go.AddComponent<qvSimpleDemoFlock>();
    flock.fishPrefab = Ref<GameObject>(prefab ? *prefab : FishTemplate());
    flock.fishHolder = Ref<GameObject>(GameObject::Create("Holder"));
    flock.fishCount = count;
    go.SetActive(true);
    return flock;
  }
  // The index must be below the number of fish now listed. The list belongs to the class, not to
  // one flock.
  static qvSimpleDemoFish& FishAt(std::size_t i) { return *qvSimpleDemoFlock::Fishes()[i]; }
};

TEST_F(FishFlock, FishStartInTheBoxRectangleAtTheFlocksDepth) {
  const Vector3 at(20, -4, 50);
  qvSimpleDemoFlock& flock = Flock(at, {10, 4, 6}, 30);
  t.Step(1);
  ASSERT_EQ(qvSimpleDemoFlock::fishList.size(), 30u);
  // Set when at least one of the 30 fish is more than 2 m from the middle in x, which rules out
  // all of them starting at one point.
  bool spread = false;
  constexpr float kOneFrame = 2 * 0.02f;  // they have swum one frame at up to 2 m/s
  for (const auto& fish : qvSimpleDemoFlock::fishList) {
    const Vector3 p = fish->transform().position();
    EXPECT_NEAR(p.z, at.z, kOneFrame);
    EXPECT_LE(std::abs(p.x - at.x), 5 + kOneFrame);
    EXPECT_LE(std::abs(p.y - at.y), 2 + kOneFrame);
    EXPECT_TRUE(fish->transform().IsChildOf(flock.fishHolder->transform()));
    EXPECT_TRUE(fish->activeSelf());
    spread |= std::abs(p.x - at.x) > 2;
  }
  EXPECT_TRUE(spread);
  // Long enough to see movement in depth, in which all the fish began level.
  t.StepSeconds(3);
  float zs = 0;
  for (const auto& fish : qvSimpleDemoFlock::fishList) zs += std::abs(fish->transform().position().z - at.z);
  EXPECT_GT(zs, 1);  // they spread along z as they swim
}

TEST_F(FishFlock, AFishOutsideTheBoxTurnsBackTowardTheMiddle) {
  Flock({0, 0, 0}, {10, 4, 10}, 1);
  t.Step(1);
  qvSimpleDemoFish& fish = FishAt(0);
  fish.transform().SetPositionAndRotation({0, 0, 12}, Quaternion::identity);  // outside, heading away
  t.Step(1);
  EXPECT_TRUE(fish.isTurning);
  float facing = Vector3::Dot(fish.transform().forward(), Vector3::back);
  for (int i = 0; i < 40; ++i) {
    t.Step(1);
    const float now = Vector3::Dot(fish.transform().forward(), Vector3::back);
    EXPECT_GE(now, facing - 1e-4f);
    facing = now;
  }
  EXPECT_GT(facing, -0.9f);
  EXPECT_GE(fish.inputMagnitude, 1);
  EXPECT_LE(fish.inputMagnitude, 1.5f);
}

// The box reaches 20 m each way in x and z. Fifty frames of 0.02 s at up to 2 m/s cover at most 2
// m, so a fish starting at z = -10 can't reach the edge and begin a turn, which would change its
// heading.
TEST_F(FishFlock, AFishWithNoNeighbourKeepsItsHeadingAndPace) {
  Flock({0, 0, 0}, {40, 10, 40}, 1);
  t.Step(1);
  qvSimpleDemoFish& fish = FishAt(0);
  fish.transform().SetPositionAndRotation({0, 0, -10}, Quaternion::Euler(0, 30, 0));
  const float pace = fish.speed.current;
  const Quaternion heading = fish.transform().rotation();
  t.Step(50);
  EXPECT_FALSE(fish.isTurning);
  EXPECT_FLOAT_EQ(fish.speed.current, pace);
  EXPECT_TRUE(fish.transform().rotation() == heading);
}

TEST_F(FishFlock, TheTargetPointIsDrawnInTheBoxAroundTheFlock) {
  const Vector3 at(300, -5, -200);
  // Zero can serve as the mark for "not drawn yet", because the box around this flock lies far
  // from the origin.
  qvSimpleDemoFlock::targetPosition = Vector3::zero;  // class-wide: as at the start of the game
  Flock(at, {20, 4, 10}, 2);
  // The point isn't drawn every frame, so the loop waits for the first change, for at most 6000
  // frames.
  for (int i = 0; i < 6000 && qvSimpleDemoFlock::targetPosition == Vector3::zero; ++i) t.Step(1);
  const Vector3 d = qvSimpleDemoFlock::targetPosition - at;
  EXPECT_NE(qvSimpleDemoFlock::targetPosition, Vector3::zero);
  EXPECT_LE(std::abs(d.x), 10);
  EXPECT_LE(std::abs(d.y), 2);
  EXPECT_LE(std::abs(d.z), 5);
}

TEST_F(FishFlock, ADeadFishLeavesTheSchoolFallsAsABodyAndLeavesItsReward) {
  Flock({0, 0, 0}, {10, 4, 10}, 3);
  t.Step(1);
  // Copied out of the list before the hit, since dying takes the fish off it; the Ref keeps track
  // of the body.
  Ref<qvSimpleDemoFish> fish = qvSimpleDemoFlock::Fishes()[1];
  kit::chr::DamageRecord hit(50);
  kit::chr::ApplyDamage(fish->gameObject(), hit);
  // No frame runs between the hit and these checks, so death, removal from the list and the new
  // physics body all happen within the damage call.
  EXPECT_TRUE(fish->isDead());
  EXPECT_EQ(qvSimpleDemoFlock::fishList.size(), 2u);
  for (const auto& other : qvSimpleDemoFlock::Fishes()) EXPECT_NE(other.get(), fish.get());
  auto body = fish->GetComponent<Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->useGravity());
  EXPECT_FLOAT_EQ(body->drag(), 0.8f);
  const float y = fish->transform().position().y;
  t.StepSeconds(1);
  // A free fall of one second covers about 4.9 m; 1 m leaves room for the drag.
  EXPECT_LT(fish->transform().position().y, y - 1);
  int rewards = 0;
  // The search includes inactive objects, so the reward template is found too and the active check
  // leaves it out. Matching by prefix accepts a name that was extended when the object was copied.
  for (const auto& go : FindObjectsOfType<Transform>(true))
    if (go->gameObject().name().rfind("Reward", 0) == 0 && go->gameObject().activeSelf()) ++rewards;
  EXPECT_EQ(rewards, 1);
}

// The flock copies any object it is given, but only copies that carry a fish component enter the
// list. The exact name "Rock(Clone)" keeps the template itself out of the count of four.
TEST_F(FishFlock, ATemplateWithoutAFishStillSpawnsButListsNothing) {
  GameObject& rock = GameObject::Create("Rock");
  rock.SetActive(false);
  Flock({0, 0, 0}, {10, 4, 10}, 4, &rock);
  t.Step(1);
  EXPECT_TRUE(qvSimpleDemoFlock::fishList.empty());
  int copies = 0;
  for (const auto& go : FindObjectsOfType<Transform>(true)) copies += go->gameObject().name() == "Rock(Clone)";
  EXPECT_EQ(copies, 4);
}

}  // namespace

// The hand IK handlers, the gun helpers and the weapon manager's free and rewarded guns.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "hero/CustomWeaponManager.h"
#include "hero/EnableIK.h"
#include "hero/GunFollowShoulder.h"
#include "hero/IKHandler.h"
#include "hero/IKHandlerForAll.h"
#include "hero/PlayerIKController.h"
#include "engine/input/Input.h"
#include "kits/character/ItemManager.h"
#include "shell/MobilePerformanceMonitor.h"
#include "support/MathExpect.h"
#include "support/ServicesTest.h"
#include "support/TestEngine.h"

using namespace engine;
using testmath::Near;
using Goal = AvatarIKGoal;

namespace {

// Hands back the transform alone, since that is what the IK fields refer to. The object has no
// parent, so the position given is also its local one.
Transform& Target(const char* name, const Vector3& at) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  return go.transform();
}

// Plain pointers to two components of one object. They do not notice a removal, so a test must not
// go through `ik` once that handler may have been taken off.
struct IKRig {
  Animator* animator;
  IKHandler* ik;
};

// The carry targets stand at height 1 and the flying ones at height 2, right hands at x = 1 and
// left hands at x = -1. A goal position read back from the animator therefore tells both which
// pair was used and whether the hands were swapped.
IKRig MakeRig(const char* name = "Hero") {
  GameObject& go = GameObject::Create(name);
  IKRig r{&go.AddComponent<Animator>(), &go.AddComponent<IKHandler>()};
  r.ik->animator = Ref<Animator>(*r.animator);
  r.ik->rightHand = Ref<Transform>(Target("Carry R", {1, 1, 0}));
  r.ik->leftHand = Ref<Transform>(Target("Carry L", {-1, 1, 0}));
  r.ik->flyingRightHand = Ref<Transform>(Target("Fly R", {1, 2, 0}));
  r.ik->flyingLeftHand = Ref<Transform>(Target("Fly L", {-1, 2, 0}));
  return r;
}

TEST(HandIK, EachBranchPlacesOrReleasesTheHandsAndLeavesTheLeftHandAloneWhenOff) {
  engine::testing::TestEngine t;
  IKRig r = MakeRig();
  struct Case {
    bool carry, flying;
    float rightWeight;
    Vector3 right, left;
  };
  // The rows run in order on one rig. The second expects the same positions as the first although
  // flying is now on, and the third has to move both hands from height 1 to height 2.
  const Case cases[] = {
      {true, false, 1, {1, 1, 0}, {-1, 1, 0}},
      {true, true, 1, {1, 1, 0}, {-1, 1, 0}},  // carrying wins over flying
      {false, true, 1, {1, 2, 0}, {-1, 2, 0}},
  };
  for (const Case& c : cases) {
    r.ik->ikActive = c.carry;
    r.ik->isFlying = c.flying;
    // Called directly with no frame stepped in this test, so the weights and positions read below
    // come from this call and not from an engine pass.
    r.ik->OnAnimatorIK(0);
    for (Goal g : {Goal::LeftHand, Goal::RightHand}) {
      EXPECT_EQ(r.animator->GetIKPositionWeight(g), 1);
      EXPECT_EQ(r.animator->GetIKRotationWeight(g), 1);
    }
    EXPECT_TRUE(Near(r.animator->GetIKPosition(Goal::RightHand), c.right));
    EXPECT_TRUE(Near(r.animator->GetIKPosition(Goal::LeftHand), c.left));
  }
  // Off: the right hand lets go; the left keeps what something else gave it.
  r.animator->SetIKPositionWeight(Goal::LeftHand, 0.4f);
  // The last row left isFlying on, so both switches have to be cleared to reach the branch that
  // lets go.
  r.ik->ikActive = r.ik->isFlying = false;
  r.ik->OnAnimatorIK(0);
  EXPECT_EQ(r.animator->GetIKPositionWeight(Goal::RightHand), 0);
  EXPECT_EQ(r.animator->GetIKRotationWeight(Goal::RightHand), 0);
  // 0.4 is a weight that no row produces, so finding it again shows the handler did not write the
  // left hand. The rotation weight of 1 below is simply what the flying row left there.
  EXPECT_FLOAT_EQ(r.animator->GetIKPositionWeight(Goal::LeftHand), 0.4f);
  EXPECT_EQ(r.animator->GetIKRotationWeight(Goal::LeftHand), 1);
}

TEST(HandIK, ASecondHandlerLeavesTheFirstRegisteredAndTheSwitchesFollowTheirEnabling) {
  engine::testing::TestEngine t;
  IKRig first = MakeRig("Hero");
  t.Step(1);
  ASSERT_EQ(IKHandler::instance.get(), first.ik);
  IKRig second = MakeRig("Spare");
  // By now the spare handler has been removed, but its object and animator remain. That is why the
  // check below reaches the object through the animator and not through `second.ik`.
  t.Step(2);
  EXPECT_EQ(IKHandler::instance.get(), first.ik);
  EXPECT_TRUE(first.ik->gameObject().GetComponent<IKHandler>());
  EXPECT_FALSE(second.animator->gameObject().GetComponent<IKHandler>());
  // The hero put away (a skin change): the body that comes out takes the instance.
  first.ik->gameObject().SetActive(false);
  // Made while the first hero is inactive. Unlike the spare, which met an active hero, this
  // handler is kept and becomes the instance.
  IKHandler* third = MakeRig("Giant").ik;
  t.Step(1);
  EXPECT_EQ(IKHandler::instance.get(), third);
  EXPECT_TRUE(first.animator->gameObject().GetComponent<IKHandler>());
  third->gameObject().SetActive(false);
  // The giant is put away first, so there is no other active handler when the hero returns. No
  // frame is stepped in between: the instance has to change hands during the activation itself.
  first.ik->gameObject().SetActive(true);
  EXPECT_EQ(IKHandler::instance.get(), first.ik);

  GameObject& carry = GameObject::Create("Carry");
  // Inactive while it is being wired, so that kHandler is already set when the activation below
  // switches the hand IK on.
  carry.SetActive(false);
  carry.AddComponent<EnableIK>().kHandler = IKHandler::instance;
  carry.SetActive(true);
  EXPECT_TRUE(first.ik->ikActive);
  carry.SetActive(false);
  EXPECT_FALSE(first.ik->ikActive);

  GameObject& npc = GameObject::Create("Npc");
  Animator& a = npc.AddComponent<Animator>();
  auto& all = npc.AddComponent<IKHandlerForAll>();
  all.animator = Ref<Animator>(a);
  all.rightHand = Ref<Transform>(Target("R", {2, 1, 0}));
  all.leftHand = Ref<Transform>(Target("L", {-2, 1, 0}));
  EXPECT_TRUE(all.ikActive);
  all.OnAnimatorIK(0);
  EXPECT_TRUE(Near(a.GetIKPosition(Goal::RightHand), {2, 1, 0}));
  EXPECT_EQ(a.GetIKPositionWeight(Goal::LeftHand), 1);
  // Disabling the component has to be enough to turn its IK off, as the test does not touch
  // ikActive. The next call then releases the right hand and leaves the left at weight 1, like the
  // hero's handler.
  all.SetEnabled(false);
  all.OnAnimatorIK(0);
  EXPECT_EQ(a.GetIKPositionWeight(Goal::RightHand), 0);
  EXPECT_EQ(a.GetIKPositionWeight(Goal::LeftHand), 1);
}

TEST(HandIK, PlayerIKControllerPinsHandsAndFeetWithTheirOwnWeights) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Figure");
  Animator& a = go.AddComponent<Animator>();
  auto& pins = go.AddComponent<PlayerIKController>();
  // Hands and feet get different weights, so a mix-up between the two pairs would show as 0.3
  // where 0.7 is expected.
  pins.handIKWeight = 0.7f;
  pins.footIKWeight = 0.3f;
  pins.rightHandTarget = Ref<Transform>(Target("RH", {1, 1, 0}));
  pins.leftHandTarget = Ref<Transform>(Target("LH", {-1, 1, 0}));
  pins.rightFootTarget = Ref<Transform>(Target("RF", {1, 0, 0}));
  pins.leftFootTarget = Ref<Transform>(Target("LF", {-1, 0, 0}));
  t.Step(1);
  // The animator sits on the same object, yet the controller does not look it up: until the field
  // is set, a frame leaves the weight at 0.
  EXPECT_EQ(a.GetIKPositionWeight(Goal::RightHand), 0) << "no animator set: nothing";
  pins.animator = Ref<Animator>(a);
  t.Step(1);
  EXPECT_FLOAT_EQ(a.GetIKPositionWeight(Goal::RightHand), 0.7f);
  EXPECT_FLOAT_EQ(a.GetIKRotationWeight(Goal::LeftHand), 0.7f);
  EXPECT_FLOAT_EQ(a.GetIKPositionWeight(Goal::RightFoot), 0.3f);
  EXPECT_FLOAT_EQ(a.GetIKRotationWeight(Goal::LeftFoot), 0.3f);
  EXPECT_TRUE(Near(a.GetIKPosition(Goal::LeftFoot), {-1, 0, 0}));
  EXPECT_TRUE(Near(a.GetIKPosition(Goal::RightHand), {1, 1, 0}));
}

TEST(GunFollowShoulder, KeepsItsTurnOnTheBodyWhateverTheArmDoes) {
  engine::testing::TestEngine t;
  GameObject& body = GameObject::Create("Body");
  GameObject& arm = GameObject::Create("Arm");
  // The arm hangs between body and gun, so a turn of either one would reach the gun through its
  // parents. The test separates the two turns.
  arm.transform().SetParent(&body.transform(), false);
  GameObject& gun = GameObject::Create("Gun");
  gun.transform().SetParent(&arm.transform(), false);
  gun.AddComponent<GunFollowShoulder>();
  // This frame lets the component start while body, arm and gun are still aligned, before anything
  // is rotated.
  t.Step(1);
  arm.transform().SetLocalRotation(Quaternion::Euler(60, 0, 0));  // the arm swings
  t.Step(1);
  EXPECT_TRUE(Near(gun.transform().forward(), Vector3::forward, 1e-4f));
  // The arm keeps its 60 degree swing here. The gun must drop that part and still take the body's
  // quarter turn, which carries forward (0, 0, 1) to right (1, 0, 0).
  body.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // the hero turns
  t.Step(1);
  EXPECT_TRUE(Near(gun.transform().forward(), Vector3::right, 1e-4f));
}

// Gives the weapon manager an item list with one definition for each id in kGunItems and an advert
// manager driven by `sequence`. A derived fixture that wants another sequence must set it before
// calling this SetUp, because the value is copied into the advert manager there.
class WeaponManager : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    MakeManager([this](Ads_Manager& a) {
      Ads_Manager::firstOpen = false;
      a.need_app_open = false;
      a.rewarded_sequence = sequence;
    });
    auto list = std::make_shared<kit::chr::ItemListData>();
    for (int id : CustomWeaponManager::kGunItems) {
      auto item = std::make_shared<kit::chr::ItemDefinition>();
      item->id = id;
      list->items.push_back(item);
    }
    GameObject& hero = GameObject::Create("Hero");
    items = &hero.AddComponent<kit::chr::ItemManager>();
    items->itemListData = list;
    manager = &GameObject::Create("CustomWeaponManager").AddComponent<CustomWeaponManager>();
    manager->itemManager = Ref<kit::chr::ItemManager>(*items);
    // Comes last, when the item list and the weapon manager are already in place.
    StartUp();
  }
  // Reads slot 0 and gives -1 for empty hands, so one comparison covers both a held gun and none.
  int Held() const {
    auto item = items->GetCurrentEquippedItem(0);
    return item ? item->id : -1;
  }
  std::string sequence = "empty";
  kit::chr::ItemManager* items = nullptr;
  CustomWeaponManager* manager = nullptr;
};

TEST_F(WeaponManager, ThePistolAndEmptyHandsComeAtOnceWithoutAnAdvert) {
  // The argument is a gun index and not an item id: index 0 gives item 10, and index 5 empties the
  // hands.
  manager->GetGun(0);
  EXPECT_EQ(Held(), 10);
  EXPECT_EQ(Showing(), "none");
  manager->GetGun(5);
  EXPECT_EQ(Held(), -1);
  EXPECT_EQ(CustomWeaponManager::instance.get(), manager);
}

TEST_F(WeaponManager, ItsPauseKeyWorksOnlyInDebugBuilds) {
  manager->timeScaleKey = "F2";
  Input::QueueKey("F2", true);
  t->Step(1);
  EXPECT_EQ(Time::timeScale(), MobilePerformanceMonitor::kDebugBuild ? 0 : 1);
  // The key has to be seen released for a frame before the second press can count as a new one. In
  // a debug build the scale goes 1, 0, 1; otherwise it stays at 1, so the last check holds in
  // both.
  Input::QueueKey("F2", false);
  t->Step(1);
  Input::QueueKey("F2", true);
  t->Step(1);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(WeaponManager, TheOtherGunsComeOnlyAfterTheRewardAndAFifteenthOfASecondMore) {
  // "empty" grants the reward at once: the gun follows 0.15 s later.
  manager->GetGun(3);
  // The choice is stored at once, while the hand stays empty until the delay has run out.
  EXPECT_EQ(manager->gunIndex, 3);
  EXPECT_EQ(Held(), -1);
  // The two waits bracket the 0.15 s delay: nothing at 0.1 s, the gun by 0.2 s.
  Seconds(0.1);
  EXPECT_EQ(Held(), -1);
  Seconds(0.1);
  EXPECT_EQ(Held(), 15);
}

class WeaponManagerAdvert : public WeaponManager {
 protected:
  void SetUp() override {
    // Set before the base SetUp, which hands the sequence to the advert manager.
    sequence = "admobrv";
    WeaponManager::SetUp();
  }
};

TEST_F(WeaponManagerAdvert, AGunBehindAnAdvertWaitsForItsRewardAndSwapsTheHeldGun) {
  // The pistol goes into the hand first, so the reward has a gun to replace.
  manager->GetGun(0);
  manager->GetGun(4);
  EXPECT_NE(Showing(), "none");
  // Two seconds is far more than the 0.15 s delay, so a pistol still in hand shows that the wait
  // is for the reward.
  Seconds(2);
  EXPECT_EQ(Held(), 10) << "no reward yet";
  CloseCardAfter(6);
  EXPECT_EQ(Held(), 16);
}

}  // namespace

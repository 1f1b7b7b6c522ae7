// The ridden animals: the dolphins' switch, the ridden dolphin and its companion, the follow
// camera's tuning, the creatures' water, the crocodile, the fish's touch, and the bull's and
// gorilla's form.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/TagsAndLayers.h"
#include "content/animators/RideAnimals.h"
#include "content/prefabs/rides/RideCreatures.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/rides/AIDolphinController.h"
#include "minigames/rides/BuffaloController.h"
#include "minigames/rides/CrocodileController.h"
#include "minigames/rides/DolphinCameraController.h"
#include "minigames/rides/DolphinController.h"
#include "minigames/rides/DolphinSwitch.h"
#include "minigames/rides/DolphineCameraFollow.h"
#include "minigames/rides/FishBehavior.h"
#include "minigames/rides/FootCollider.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Layers;
using engine::testing::TestEngine;
using GO = Ref<GameObject>;

namespace {

// Brings up an engine with the content layers applied, so that each test starts from an empty
// scene with the layer rules the water and the bodies need. The axes are set through free
// functions of the virtual input and not through this object, so the destructor zeroes them: a
// test that ends, or fails, with Vertical at 1 would otherwise hand that push on to the next one.
struct World {
  TestEngine t;
  World() { Layers::Apply(); }
  ~World() {
    kit::vin::SetAxisZero("Horizontal");
    kit::vin::SetAxisZero("Vertical");
  }
};

// A collider without a Rigidbody, so it stays where it is put. The position is the middle of the
// box: the top lies half the height above it, as with the beach below, centred at 0.5 and 1 m
// high, whose top is at 1.
GameObject& Slab(const Vector3& centre, const Vector3& size, int layer, const char* tag) {
  GameObject& go = GameObject::Create("Slab");
  go.SetLayer(layer);
  go.SetTag(tag);
  go.transform().SetPosition(centre);
  go.AddComponent<BoxCollider>().SetSize(size);
  return go;
}
// The creatures' water: top at 0.
GameObject& CreatureWater() { return Slab({0, -0.25f, 0}, {400, 0.5f, 400}, Layers::CreatureWater, "Water"); }

// The bite's trigger, taken by the animator's transition within the frame it was set.
bool Bit(const Animator& a) {
  // The flag covers a trigger not yet consumed, the next state a blend into the bite still under
  // way, and the current state a bite already playing. Testing only one of them would make the
  // answer depend on how far the animator got in the step.
  return a.GetBool("Attack") || a.GetCurrentAnimatorStateInfo(0).IsName("Bite") ||
         a.GetNextAnimatorStateInfo(0).IsName("Bite");
}

// A 1 m cube with its origin in the middle, so a body at rest on a surface at height 0 reads y =
// 0.5. Rotation is frozen to keep contacts from tipping it over, which would turn its forward
// direction and spoil the distances measured.
GameObject& Body(const char* name, int layer, const Vector3& at, float mass = 1) {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(layer);
  go.transform().SetPosition(at);
  go.AddComponent<BoxCollider>().SetSize({1, 1, 1});
  Rigidbody& rb = go.AddComponent<Rigidbody>();
  rb.SetMass(mass);
  rb.SetFreezeRotation(true);
  return go;
}

TEST(RideAnimals, TheSwitchShowsOneDolphinWithItsControllerAndWrapsAtBothEnds) {
  World w;
  GameObject& camera = GameObject::Create("Camera");
  auto& follow = camera.AddComponent<DolphineCameraFollow>();
  GameObject& holder = GameObject::Create("Dolphins");
  auto& sw = holder.AddComponent<DolphinSwitch>();
  for (int i = 0; i < 3; ++i) {
    GameObject& d = GameObject::Create("Dolphin " + std::to_string(i));
    d.AddComponent<DolphinController>();
    sw.Dolphins.emplace_back(d);
  }
  sw.MyCamera = Ref<Transform>(camera.transform());
  w.t.Step(1);
  // Gives the index of the one active dolphin, -1 for none and -2 for more than one, so a single
  // comparison with the wanted index also rules out two being shown. It checks on the way that one
  // controller is enabled and that the camera follows the shown dolphin; a negative result falls
  // back to index 0 there, only to keep the subscript in range.
  auto shown = [&] {
    int on = -1, controllers = 0;
    for (int i = 0; i < 3; ++i) {
      const GO& d = sw.Dolphins[static_cast<std::size_t>(i)];
      if (d->activeSelf()) on = on == -1 ? i : -2;
      controllers += d->GetComponent<DolphinController>()->enabled();
    }
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(follow.target.get(), &sw.Dolphins[static_cast<std::size_t>(on < 0 ? 0 : on)]->transform());
    return on;
  };
  EXPECT_EQ(shown(), 0);
  struct Step {
    void (DolphinSwitch::*op)();
    int from, to;
  };
  // With three dolphins, next from 2 wraps to 0 and previous from 0 wraps to 2; the last row is a
  // plain step from 0 to 1.
  for (const Step& s : {Step{&DolphinSwitch::NextDolphin, 2, 0}, Step{&DolphinSwitch::PreviousDolphin, 0, 2},
                        Step{&DolphinSwitch::NextDolphin, 0, 1}}) {
    // Each row sets its own starting dolphin, so it does not depend on where the row before it
    // ended.
    sw.CurrentDolphinActive(s.from);
    (sw.*s.op)();
    EXPECT_EQ(sw.dolphinCount, s.to);
    EXPECT_EQ(shown(), s.to);
  }
}

TEST(RideAnimals, TheRiddenDolphinSwimsBoostsJumpsAndLandsOnTheCreaturesWater) {
  World w;
  CreatureWater();
  GameObject& d = Body("Dolphin", Layers::RiddenCreature, {0, 0.5f, 0});
  auto& ctl = d.AddComponent<DolphinController>();
  // The cube starts at 0.5, just touching the water's top, and needs some physics steps for the
  // contact to be noticed before isInWater can be read.
  w.t.StepSeconds(0.5);
  EXPECT_TRUE(ctl.isInWater);
  EXPECT_FLOAT_EQ(ctl.currentSpeed, 10);

  // Full forward with Left Shift: twice the normal speed (Shift pitches it down as well, so the
  // way is a curve: add up the steps).
  d.GetComponent<Rigidbody>()->SetUseGravity(false);
  // Lifted well clear of the water and without gravity, so that neither a fall nor a contact adds
  // to the way measured.
  d.transform().SetPosition({0, 50, 0});
  kit::vin::SetAxis("Vertical", 1);
  Input::QueueKey("LeftShift", true);
  w.t.Step(2);
  EXPECT_FLOAT_EQ(ctl.currentSpeed, 20);
  float way = 0;
  // Fifty steps of 0.02 s are one second, so the way in metres equals the speed: 20 m at twice the
  // normal 10.
  for (int i = 0; i < 50; ++i) {
    const Vector3 from = d.transform().position();
    w.t.Step(1);
    way += (d.transform().position() - from).magnitude();
  }
  EXPECT_NEAR(way, 20.0f, 0.2f);
  Input::QueueKey("LeftShift", false);
  kit::vin::SetAxis("Vertical", 0);
  w.t.Step(2);
  EXPECT_FLOAT_EQ(ctl.currentSpeed, 10);
  // The jump below needs gravity again, or the dolphin would never come back down to end it.
  d.GetComponent<Rigidbody>()->SetUseGravity(true);

  // A jump: up, off the water, and over when it lands back on it; then another.
  d.transform().SetPositionAndRotation({0, 0.5f, 0}, Quaternion::identity);
  w.t.StepSeconds(0.5);
  // The second round shows that landing really frees the jump, and not just that the first one
  // worked. Space is held for a single step, so each round is one press. The wait for the landing
  // is bounded, and the assertion stops the test if isJumping never clears.
  for (int jump = 0; jump < 2; ++jump) {
    Input::QueueKey("Space", true);
    w.t.Step(1);
    Input::QueueKey("Space", false);
    EXPECT_TRUE(ctl.isJumping);
    w.t.StepSeconds(0.5);
    EXPECT_GT(d.transform().position().y, 3);
    EXPECT_FALSE(ctl.isInWater);
    ASSERT_TRUE(w.t.RunUntil([&] { return !ctl.isJumping; }, 500));
    EXPECT_TRUE(ctl.isInWater);
  }
}

// Four equal cubes are dropped from the same height, 5 m apart so that they cannot touch, and
// differ in layer and mass. The one on the creatures' layer must come to rest at 0.5, half its
// height above the water. The others fall freely for 1.5 s, roughly 11 m under ordinary gravity,
// so the limit of -2 leaves a wide margin.
TEST(RideAnimals, TheCreaturesWaterHoldsUpOnlyTheRiddenAnimals) {
  World w;
  CreatureWater();
  GameObject& croc = Body("Crocodile", Layers::RiddenCreature, {0, 1, 0});
  GameObject& hero = Body("Hero", Layers::Player, {5, 1, 0}, 70);
  GameObject& boat = Body("Boat", Layers::Vehicle, {10, 1, 0}, 300);
  GameObject& car = Body("Traffic Car", Layers::Traffic, {15, 1, 0}, 1000);
  w.t.StepSeconds(1.5);
  EXPECT_NEAR(croc.transform().position().y, 0.5f, 0.05f);
  for (GameObject* sinker : {&hero, &boat, &car}) EXPECT_LT(sinker->transform().position().y, -2) << sinker->name();
}

TEST(RideAnimals, TheCompanionJumpsEveryFiveSecondsThenChoosesWhatToDo) {
  World w;
  GameObject& player = GameObject::Create("Player Dolphin");
  player.SetTag("PlayerDolphin");
  player.transform().SetPosition({0, 0, 20});
  GameObject& mate = GameObject::Create("Companion");
  auto& ai = mate.AddComponent<AIDolphinController>();
  LogCapture log;
  w.t.Step(1);
  // The companion was given no target: by its first step it has found the player's dolphin itself,
  // which carries the PlayerDolphin tag.
  EXPECT_EQ(ai.playerDolphin.get(), &player.transform());
  std::vector<int> jumps;
  for (int frame = 1; frame <= 600; ++frame) {
    // Remembering the log's length before the step means that only messages written since are
    // looked at, so no jump is counted twice.
    const std::size_t before = log.entries().size();
    w.t.Step(1);
    for (std::size_t i = before; i < log.entries().size(); ++i)
      if (log.entries()[i].text == "Dolphin is jumping!") {
        jumps.push_back(frame);
        // The frame after a jump it has a new course.
        w.t.Step(1);
        // The extra step above is counted too, so that frame stays equal to the number of steps
        // run and the gap between jumps can be turned into seconds.
        ++frame;
        EXPECT_TRUE(ai.isFollowing || ai.isMovingAlongside || ai.isWandering);
      }
  }
  // The loop covers 600 steps, or 12 s. At 0.02 s a step, jumps 5 s apart lie 250 frames apart,
  // and the tolerance allows two frames either way.
  ASSERT_EQ(jumps.size(), 2u);
  EXPECT_NEAR((jumps[1] - jumps[0]) * 0.02, 5.0, 0.05);
  EXPECT_TRUE(log.Contains("Dolphin has landed and can jump again."));
}

TEST(RideAnimals, CameraSettersReachTheCameraOnlyOnceItExists) {
  World w;
  DolphinCameraController::SetCameraDistance(42);  // no controller yet: nothing to do, nothing breaks
  GameObject& camera = GameObject::Create("Creature Camera");
  auto& follow = camera.AddComponent<DolphineCameraFollow>();
  auto& tuning = camera.AddComponent<DolphinCameraController>();
  // The component exists, but no step has run since it was added, so the setter has no camera to
  // reach and the follow camera keeps its own height of 2.
  DolphinCameraController::SetCameraHeight(9);  // before its start it has no camera either
  EXPECT_FLOAT_EQ(follow.height, 2);
  w.t.Step(1);
  DolphinCameraController::SetCameraHeight(9);
  DolphinCameraController::SetRotationOffset(1, 2, 3);
  EXPECT_FLOAT_EQ(follow.height, 9);
  // Only the height and the rotation offset were sent after the start. The distance is still the
  // camera's own 5, so the 42 given before there was a controller was dropped and not kept for
  // later.
  EXPECT_FLOAT_EQ(follow.distance, 5);
  EXPECT_EQ(follow.rotationOffset, Vector3(1, 2, 3));
  // This writes the controller's own values, distance 10 and height 3, over whatever the camera
  // has: the 9 set through the static setter is lost.
  tuning.ApplyCameraSettings();
  EXPECT_FLOAT_EQ(follow.distance, 10);
  EXPECT_FLOAT_EQ(follow.height, 3);

  // Following: behind and above the target, turned its way.
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({0, 0, 50});
  follow.target = Ref<Transform>(target.transform());
  // At a follow speed of 1 a single step brings the camera all the way. The target at z = 50 is
  // not turned, so 10 behind and 3 above it is (0, 3, 40).
  follow.followSpeed = 1;
  w.t.Step(1);
  EXPECT_LT((camera.transform().position() - Vector3(0, 3, 40)).magnitude(), 1e-3f);
}

TEST(RideAnimals, TheCrocodileWalksOnLandSwimsInWaterAndBitesOnlyWithinReach) {
  World w;
  CreatureWater();
  Slab({100, 0.5f, 0}, {60, 1, 60}, Layers::Default, "Untagged");  // a beach, 1 m above the water
  GameObject& croc = Body("Crocodile", Layers::RiddenCreature, {100, 1.5f, 0}, 60);
  Animator& animator = croc.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(content::CrocodileAnimator());
  auto& ctl = croc.AddComponent<CrocodileController>();
  GameObject& bait = GameObject::Create("Bait");
  ctl.target = Ref<Transform>(bait.transform());
  w.t.StepSeconds(0.5);

  struct Ground {
    Vector3 start;
    float speed;
    bool swimming;
  };
  // Both rows start with the cube resting on its ground: 1.5 on the beach, whose top is at 1, and
  // 0.5 on the water. The beach reaches 30 m from its middle along z, so the walk of about 5 m
  // stays on it.
  for (const Ground& g : {Ground{{100, 1.5f, 0}, 5, false}, Ground{{0, 0.5f, 0}, 3, true}}) {
    croc.transform().SetPositionAndRotation(g.start, Quaternion::identity);
    kit::vin::SetAxis("Vertical", 1);
    // A few steps are let pass first, so the measured second holds no start from rest and no
    // settling after the move.
    w.t.Step(5);
    const Vector3 from = croc.transform().position();
    // Fifty steps are one second, so the distance gone equals the speed, 5 on land and 3 in water.
    // Only x and z count, which keeps bobbing or settling out of it.
    w.t.Step(50);
    const Vector3 gone = croc.transform().position() - from;
    EXPECT_NEAR(Vector3(gone.x, 0, gone.z).magnitude(), g.speed, 0.1f);
    EXPECT_EQ(ctl.IsInWater(), g.swimming);
    EXPECT_EQ(animator.GetBool("IsSwimming"), g.swimming);
    EXPECT_EQ(animator.GetBool("IsWalking"), !g.swimming);
    kit::vin::SetAxis("Vertical", 0);
    w.t.Step(2);
  }

  // The bite: nothing out of reach, the trigger at reach.
  for (float gap : {2.5f, 1.5f}) {
    bait.transform().SetPosition(croc.transform().position() + Vector3(0, 0, gap));
    kit::vin::SetButtonDown("Fire1");
    w.t.Step(1);
    kit::vin::SetButtonUp("Fire1");
    EXPECT_EQ(Bit(animator), gap < 2) << gap;
    w.t.Step(1);
  }
}

// Records the fish reported to the mode instead of playing the mode. Registering OnFishTriggered
// under its name in Reflect lets a call made by name find this method, and a null fish is still
// counted, as "?".
struct CatchingFish : RQ_FishModeController {
  ENGINE_COMPONENT(CatchingFish, RQ_FishModeController)
 public:
  std::vector<std::string> caught;
  void OnFishTriggered(Ref<Object> fish) { caught.push_back(fish ? fish->name() : "?"); }
  static void Reflect(TypeBuilder<CatchingFish>& t) { t.Op("OnFishTriggered", &CatchingFish::OnFishTriggered); }
};

TEST(RideAnimals, AFishReportsATouchOfTheRiddenAnimalOnly) {
  World w;
  auto& skins = GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
  auto& mode = GameObject::Create("Fish Mode").AddComponent<CatchingFish>();
  skins._FishModeController = Ref<RQ_FishModeController>(mode);
  skins.CrocodileSpawnBool = true;
  GameObject& fish = GameObject::Create("Fish");
  fish.AddComponent<BoxCollider>().SetIsTrigger(true);
  fish.AddComponent<FishBehavior>();
  w.t.Step(1);

  struct Toucher {
    const char* tag;
    bool animator;
    bool counts;
  };
  // The rows are a wrong tag, which must neither report nor bite even with an animator; the right
  // tag without an animator, which still reports; and both together, which report and bite.
  for (const Toucher& k : {Toucher{"Untagged", true, false}, Toucher{"Player", false, true}, Toucher{"Player", true, true}}) {
    mode.caught.clear();
    // Made 10 m above the fish and moved onto it a step later, so that the touch begins during the
    // test. Being kinematic, it does not fall before it is placed.
    GameObject& t = Body("Toucher", Layers::RiddenCreature, {0, 10, 0});
    t.GetComponent<Rigidbody>()->SetIsKinematic(true);
    t.SetTag(k.tag);
    Animator* animator = nullptr;
    if (k.animator) {
      animator = &t.AddComponent<Animator>();
      animator->SetRuntimeAnimatorController(content::CrocodileAnimator());
    }
    w.t.Step(1);
    t.transform().SetPosition({0, 0, 0});
    w.t.Step(2);
    EXPECT_EQ(mode.caught.size(), k.counts ? 1u : 0u) << k.tag << k.animator;
    if (animator) {
      EXPECT_EQ(Bit(*animator), k.counts) << k.tag;
    }
    // The toucher must be gone before the next row, or it would still lie in the fish's trigger;
    // the step lets the destruction take effect.
    Destroy(t);
    w.t.Step(1);
  }
}

TEST(RideAnimals, TheBullYellsAfterStandingStillAndAHalfDeflectionCancelsIt) {
  World w;
  GameObject& bull = content::BuildBull(nullptr);
  auto ctl = bull.GetComponent<BuffaloController>();
  LogCapture log;
  w.t.Step(1);
  EXPECT_TRUE(log.Contains("InitializeComponents: Completed safely."));
  ASSERT_TRUE(ctl->HeadCollider);
  // The head's hit collider hangs on the head's transform, so it moves with it, and is disabled
  // until an attack needs it.
  EXPECT_FALSE(ctl->HeadCollider->GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(ctl->HeadCollider->GetComponent<FootCollider>());
  EXPECT_EQ(ctl->HeadCollider->transform().parent().get(), ctl->headTransform.get());
  auto animator = ctl->BuffaloAnimator;

  std::vector<double> yells;
  bool was = false;
  // Holds one input for a number of whole steps and notes the time each yell begins. Only the
  // change into the state counts, so a yell lasting many steps is one entry. Adding 0.5 rounds to
  // the nearest step: 2.2 s gives 110 even if the division falls slightly short.
  auto watch = [&](double seconds, float input) {
    kit::vin::SetAxis("Vertical", input);
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
      w.t.Step(1);
      const bool now = animator->GetCurrentAnimatorStateInfo(0).IsName("Yell");
      if (now && !was) yells.push_back(Time::time());
      was = now;
    }
  };
  const double start = Time::time();
  watch(2.0, 0);
  watch(0.2, 0.6f);  // pushed past half: the count starts again
  // The bull has now stood for 4.2 s in all, but only 2.2 s since the push, short of the 2.5 s
  // needed. An unbroken count would have yelled by now.
  watch(2.2, 0);
  EXPECT_TRUE(yells.empty());
  watch(0.5, 0);
  ASSERT_EQ(yells.size(), 1u);
  // The 2.0 s before the push and the 0.2 s of it make 2.2; the yell then comes 2.5 s later, about
  // 4.7 s after the start.
  EXPECT_NEAR(yells[0] - start, 2.2 + 2.5, 0.1);
  watch(5.5, 0);
  ASSERT_EQ(yells.size(), 2u);  // and again once it has stood another 2.5 s after the yell
  EXPECT_GT(yells[1] - yells[0], 2.5);
  watch(0.1, 0.4f);  // a light push is still standing for the yell, but walking for the animator
  EXPECT_TRUE(animator->GetBool("isWalking"));
}

TEST(RideAnimals, TheGorillasAttackArmsTheColliderItsTableGivesAndDisarmsIt) {
  World w;
  GameObject& gorilla = GameObject::Create("Gorilla");
  auto& ctl = gorilla.AddComponent<BuffaloController>();
  ctl.GorillaBool = true;
  // Six names give the indices 0 to 5. Indices 0, 1, 2 and 4 arm the hand, 3 the foot, and 5
  // neither.
  ctl.attackAnimations = {"A0", "A1", "A2", "A3", "A4", "A5"};
  auto hit = [](const char* name) {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<BoxCollider>().SetIsTrigger(true);
    go.GetComponent<BoxCollider>()->SetEnabled(false);
    go.AddComponent<FootCollider>();
    return GO(go);
  };
  ctl.RightHandCollider = hit("Hand");
  ctl.RightFootCollider = hit("Foot");
  auto armed = [](const GO& c) { return c->GetComponent<BoxCollider>()->enabled(); };
  std::set<int> seen;
  // The index is drawn at random, so the draw is repeated until all six can be expected: with
  // equal chances, 80 draws miss one of them about three times in a million. DisableFootCollider
  // must clear the hand as well as the foot, or the next round would find a collider left armed.
  for (int i = 0; i < 80; ++i) {
    ctl.PlayAttackAnimation_Gorilla();
    const int k = ctl.randomIndex;
    seen.insert(k);
    EXPECT_EQ(armed(ctl.RightHandCollider), k <= 2 || k == 4) << k;
    EXPECT_EQ(armed(ctl.RightFootCollider), k == 3) << k;
    ctl.DisableFootCollider();
    EXPECT_FALSE(armed(ctl.RightHandCollider) || armed(ctl.RightFootCollider)) << k;
  }
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace

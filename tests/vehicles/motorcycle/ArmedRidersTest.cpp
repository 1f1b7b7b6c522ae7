// The armed motorcycle riders on the real hero: the weapon-mode toggle and the bike's gun and
// rocket buttons against launchers that record their calls, the hands and feet, and what every
// way off leaves of weapon mode.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/TagsAndLayers.h"
#include "content/prefabs/hero/Hero.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/Ragdoll.h"
#include "kits/character/ShooterManager.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/motorcycle/qvMotorcycleRiderShooter.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"

using namespace engine;
using namespace com::tarvel::games;
using content::Layers;

namespace {

// Replaces only Shoot, with a counter, so that nothing is really fired. The isOnAction, sender and
// senderRb that the tests read come from the base class, as with a real launcher.
class RecordingGun : public qvVWLauncher {
  ENGINE_COMPONENT(RecordingGun, qvVWLauncher)
 public:
  int shots = 0;
  void Shoot() override { ++shots; }
};

// Has to derive from the rocket type, since the bike's rocketLauncher is a Ref to that type and
// would not take a RecordingGun.
class RecordingRockets : public qvVWRocketLauncher {
  ENGINE_COMPONENT(RecordingRockets, qvVWRocketLauncher)
 public:
  int shots = 0;
  void Shoot() override { ++shots; }
};

// A flat street, the boy hero with the shooter rider, and a bare bike (no wheels) with one
// entry point that seats him without animation.
class Armed : public ::testing::Test {
 public:
  // The order matters: the engine comes first, layers and key map before any object that relies on
  // them, and the bike before the hero, so that the skins handler already knows it. The closing
  // steps let the new components start before a test presses a key.
  void SetUp() override {
    t = std::make_unique<engine::testing::TestEngine>();
    Layers::Apply();
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    GameObject& ground = GameObject::Create("Street");
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    // The slab is 1 m thick and centred half a metre down, so the street's surface is at y = 0.
    ground.transform().SetPosition({0, -0.5f, 0});
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    auto& rig = cam.AddComponent<qvThirdPersonCamera>();
    rig.states = {kit::chr::CameraState("default")};

    GameObject& skinsObject = GameObject::Create("Skins");
    skins = &skinsObject.AddComponent<RQ_HeroPlayerSkinsHandler>();
    BuildBike();
    skins->MotorbikePrefab = Ref<GameObject>(*bikeRoot);

    fx = content::BuildHeroEffects();
    // The hero stands 1.2 m to the left of the bike and is turned 90 degrees to face it. The entry
    // point is at x = -0.9, so he is 0.3 m from it and can mount without walking.
    content::Hero h = content::BuildHero(false, {-1.2f, 0, 0}, Quaternion::Euler(0, 90, 0), fx);
    hero = h.root;
    input = h.input;
    input->tpCamera = Ref<kit::chr::ThirdPersonCamera>(rig);
    rig.SetMainTarget(Ref<Transform>(hero->transform()));
    rider = hero->GetComponent<qvMotorcycleRiderShooter>().get();
    // Adds the shooter rider only if the built hero has none; a second one would answer the same
    // keys.
    if (!rider) rider = &hero->AddComponent<qvMotorcycleRiderShooter>();
    shooter = &hero->AddComponent<kit::chr::ShooterManager>();
    t->Step(3);
  }

  void BuildBike() {
    GameObject& root = GameObject::Create("Bike");
    // Kept inactive until the last part is attached, so that the bike's components start with
    // their entry point, grips and launchers all present.
    root.SetActive(false);
    root.transform().SetPosition({0, 0.6f, 0});
    // Upright on its capsule so it settles at once: wheels are not what this is about.
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetMass(200);
    // Rotation, x and z are frozen, so the bike can only move up or down. It stays upright and
    // above the origin, which keeps the entry point beside the hero's start.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                        RigidbodyConstraints::FreezePositionZ);
    root.AddComponent<CapsuleCollider>();
    bike = &root.AddComponent<qvMotorcycle>();
    bike->useSpeedometer = false;
    bike->isDisabledCheckGround = true;  // no wheels to tell
    root.AddComponent<qvMotorcycleInput>();
    auto& entries = root.AddComponent<qvVehicleGetOnOff>();
    EntryPoint p;
    GameObject& point = GameObject::Create("Entry L");
    point.transform().SetParent(&root.transform(), false);
    // The root is at y = 0.6, so -0.6 puts the entry point at street level.
    point.transform().SetLocalPosition({-0.9f, -0.6f, 0});
    GameObject& seat = GameObject::Create("Seat");
    seat.transform().SetParent(&root.transform(), false);
    seat.transform().SetLocalPosition({0, 0.3f, 0});
    p.point = Ref<Transform>(point.transform());
    p.seat = Ref<Transform>(seat.transform());
    // Seating takes place at once, which Mount depends on: it checks for Riding after only the two
    // steps of a key press.
    p.useAnimation = false;
    entries.entryPoints.push_back(p);
    // All four stay at the bike's origin, since the tests read the weights of the hand and foot
    // goals and not where they lead.
    for (const char* name : {"Grip L", "Grip R", "Peg L", "Peg R"}) {
      GameObject& g = GameObject::Create(name);
      g.transform().SetParent(&root.transform(), false);
    }
    bike->ikLeftHand = Ref<Transform>(*root.transform().Find("Grip L"));
    bike->ikRightHand = Ref<Transform>(*root.transform().Find("Grip R"));
    bike->ikLeftFoot = Ref<Transform>(*root.transform().Find("Peg L"));
    bike->ikRightFoot = Ref<Transform>(*root.transform().Find("Peg R"));
    // The launchers exist on every bike but are not yet assigned to it. Until a test calls ArmBike
    // the bike counts as unarmed, so both cases share one build.
    GameObject& guns = GameObject::Create("Bike Guns");
    guns.transform().SetParent(&root.transform(), false);
    gun = &guns.AddComponent<RecordingGun>();
    rockets = &guns.AddComponent<RecordingRockets>();
    root.SetActive(true);
    bikeRoot = &root;
  }

  // One frame down and one frame up, so that a toggle sees a single press and the key is free
  // again for the next one.
  void Press(const char* key) {
    Input::QueueKey(key, true);
    t->Step();
    Input::QueueKey(key, false);
    t->Step();
  }
  // The key is down for exactly the given number of frames, and the last Step runs with it
  // released. Hold with 4 therefore means four firing frames and not five.
  void Hold(const char* key, int frames) {
    Input::QueueKey(key, true);
    t->Step(frames);
    Input::QueueKey(key, false);
    t->Step();
  }
  // Works only with the hero by the entry point and the bike free. The result is returned and not
  // asserted here, so that the calling test can stop itself.
  bool Mount() {
    Press("E");
    return rider->RiderState() == MotorcycleRidingState::Riding;
  }
  void ArmBike() {
    bike->gunLauncher = Ref<qvVWLauncher>(*gun);
    bike->rocketLauncher = Ref<qvVWRocketLauncher>(*rockets);
  }
  // Reads back what the rider last set on the animator, so OnAnimatorIK has to have run since the
  // state under test was changed.
  float Weight(AvatarIKGoal goal) { return hero->GetComponent<Animator>()->GetIKPositionWeight(goal); }

  // Declared first and so destroyed last. The raw pointers below refer to objects living in this
  // engine and are valid only as long as it is.
  std::unique_ptr<engine::testing::TestEngine> t;
  content::HeroEffects fx;
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  GameObject* bikeRoot = nullptr;
  qvMotorcycle* bike = nullptr;
  RecordingGun* gun = nullptr;
  RecordingRockets* rockets = nullptr;
  GameObject* hero = nullptr;
  qvShooterMeleeInput* input = nullptr;
  qvMotorcycleRiderShooter* rider = nullptr;
  kit::chr::ShooterManager* shooter = nullptr;
};

TEST_F(Armed, TheToggleHandsFireToTheBikesLaunchersAndBack) {
  ArmBike();
  ASSERT_TRUE(Mount());
  EXPECT_TRUE(shooter->hipfireShot);  // hip fire while riding
  EXPECT_FALSE(shooter->useLeftIK || shooter->useRightIK);

  // Outside weapon mode the buttons fire nothing from the bike.
  Hold("Mouse0", 3);
  Hold("Mouse1", 3);
  EXPECT_EQ(gun->shots, 0);
  EXPECT_EQ(rockets->shots, 0);

  Press("CapsLock");
  // Fatal, because the shot counts below mean nothing if the mode was never entered.
  ASSERT_TRUE(rider->isVehicleWeaponMode);
  EXPECT_TRUE(input->lockShooterInput);
  EXPECT_TRUE(input->lockMeleeInput);
  // Hip fire was on while riding and goes off in weapon mode, when the hero's own shooting is
  // locked. Leaving the mode while still seated must turn it on again.
  EXPECT_FALSE(shooter->hipfireShot);
  EXPECT_TRUE(gun->isOnAction && rockets->isOnAction);
  EXPECT_EQ(gun->sender.get(), &hero->transform());
  // The shot is the hero's but the body behind it is the bike's, so sender and senderRb
  // deliberately name different objects.
  EXPECT_EQ(gun->senderRb.get(), bike->rb.get());
  Hold("Mouse0", 4);  // every held frame
  EXPECT_EQ(gun->shots, 4);
  EXPECT_EQ(rockets->shots, 0);
  Hold("Mouse1", 2);
  EXPECT_EQ(rockets->shots, 2);

  Press("CapsLock");
  EXPECT_FALSE(rider->isVehicleWeaponMode);
  EXPECT_FALSE(input->lockShooterInput || input->lockMeleeInput);
  EXPECT_TRUE(shooter->hipfireShot);
  EXPECT_FALSE(gun->isOnAction || rockets->isOnAction);
  Hold("Mouse0", 2);
  // Still the 4 from before: two more held frames after the toggle reach the hero's weapons and no
  // longer the bike's gun.
  EXPECT_EQ(gun->shots, 4);
}

TEST_F(Armed, TheToggleDoesNothingOnAnUnarmedBikeOrOnFoot) {
  // Pressed before mounting, when there is no bike to arm. The second press has a bike but no
  // launchers, so the two reasons for refusing are tested apart.
  Press("CapsLock");  // on foot
  EXPECT_FALSE(rider->isVehicleWeaponMode);
  ASSERT_TRUE(Mount());
  Press("CapsLock");  // no launchers
  EXPECT_FALSE(rider->isVehicleWeaponMode);
  EXPECT_FALSE(input->lockShooterInput);
}

TEST_F(Armed, EveryWayOffLeavesWeaponMode) {
  ArmBike();
  struct Way { const char* name; std::function<void(Armed&)> off; };
  const Way ways[] = {
      {"get off", [](Armed& a) { a.Press("Q"); }},
      {"knocked off", [](Armed& a) { a.rider->ExitByForce(true); }},
      {"taken over", [](Armed& a) { a.rider->ExitByForce(false); }},
      {"overturned", [](Armed& a) {
         // Overturning takes two calls, first leaving the entry and then the action state, both
         // with true. The other ways off need just one key press or call.
         a.rider->ExitEntry(true);
         a.rider->ExitActionState(true);
       }},
  };
  for (const Way& way : ways) {
    // Adds the name of the way off to every failure message, since all four share the same checks.
    SCOPED_TRACE(way.name);
    // Back on the ground by the entry, the bike at rest for a new mount.
    ASSERT_TRUE(t->RunUntil([&] { return bike->IsAvailableGetOn(rider); }, 500));
    // The ways off leave the hero in different places, so he is put back 5 cm above the street and
    // given three frames to land. Mounting is refused if he is not by the entry.
    hero->transform().SetPosition({-1.2f, 0.05f, 0});
    t->Step(3);
    ASSERT_TRUE(Mount()) << static_cast<int>(rider->RiderState()) << " bike free " << bike->IsAvailableGetOn(rider)
                         << " hero at " << hero->transform().position().x << "," << hero->transform().position().y;
    Press("CapsLock");
    ASSERT_TRUE(rider->isVehicleWeaponMode);
    way.off(*this);
    // One frame passes before the checks, so that whatever the exit leaves to the next update is
    // done too.
    t->Step();
    EXPECT_FALSE(rider->isOnAction);
    EXPECT_FALSE(rider->isVehicleWeaponMode);
    EXPECT_FALSE(input->lockShooterInput);
    EXPECT_FALSE(input->lockMeleeInput);
    EXPECT_FALSE(gun->isOnAction);
    // Riding switched hip fire on and weapon mode switched it off, so the ride has to restore the
    // value from before mounting and not the one it had while seated.
    EXPECT_FALSE(shooter->hipfireShot);  // back as it was before the ride
    EXPECT_TRUE(shooter->useLeftIK && shooter->useRightIK);
    // A way off can leave the hero limp. He is set right again here, or the next round could not
    // seat him.
    if (auto ragdoll = hero->GetComponent<kit::chr::Ragdoll>()) ragdoll->ResetRagdoll();
  }
}

TEST_F(Armed, HandsLeaveTheGripsForWeaponsAndFeetStayOnThePegsInAttacks) {
  ASSERT_TRUE(Mount());
  auto melee = hero->GetComponent<kit::chr::MeleeManager>();
  ASSERT_TRUE(melee);
  EXPECT_EQ(melee->hitProperties.hitRecoilLayer, 0);  // no bounce while seated
  GameObject& sword = GameObject::Create("Sword");
  GameObject& pistol = GameObject::Create("Pistol");
  auto& pistolWeapon = pistol.AddComponent<kit::chr::ShooterWeapon>();

  // left and right are the expected weights of the hands on the grips: 1 holds the grip, 0 lets go
  // of it.
  struct Case { const char* name; bool meleeRight, gunLeft, reloading; float left, right; };
  const Case cases[] = {
      {"bare hands", false, false, false, 1, 1},
      {"melee right", true, false, false, 1, 0},
      {"gun left", false, true, false, 0, 1},
      {"reloading", false, false, true, 0, 1},
      {"both", true, true, false, 0, 0},
  };
  // Only the right hand leaves for a melee weapon, only the left for a left-hand gun or a reload.
  // The last case combines both and gives 0 and 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every field is written in every round, empty Refs included, so that no weapon is carried
    // over from the case before.
    melee->rightWeapon = c.meleeRight ? Ref<GameObject>(sword) : Ref<GameObject>();
    shooter->lWeapon = c.gunLeft ? Ref<kit::chr::ShooterWeapon>(pistolWeapon) : Ref<kit::chr::ShooterWeapon>();
    shooter->isReloading = c.reloading;
    // Called directly and not through a Step, so the weights read next come from exactly this
    // state.
    rider->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(Weight(AvatarIKGoal::LeftHand), c.left);
    EXPECT_FLOAT_EQ(Weight(AvatarIKGoal::RightHand), c.right);
  }
  shooter->isReloading = false;
  // A hidden weapon is no weapon.
  melee->rightWeapon = Ref<GameObject>(sword);
  // The sword is still assigned as the right weapon and only its object is switched off, yet the
  // hand goes back to the grip. Being assigned is therefore not enough.
  sword.SetActive(false);
  rider->OnAnimatorIK(0);
  EXPECT_FLOAT_EQ(Weight(AvatarIKGoal::RightHand), 1);

  // At rest the feet are the animation's, unless he attacks.
  rider->inputSmooth.z = 0;
  rider->OnAnimatorIK(0);
  EXPECT_FLOAT_EQ(Weight(AvatarIKGoal::LeftFoot), 0);
  // Same pose, but now with forward input: the foot goal goes from 0 to 1, so moving puts the feet
  // on the pegs.
  rider->inputSmooth.z = 0.5f;
  rider->OnAnimatorIK(0);
  EXPECT_FLOAT_EQ(Weight(AvatarIKGoal::LeftFoot), 1);

  // Getting off has to give back the recoil layer that mounting set to 0, or hits on foot would no
  // longer show their bounce.
  Press("Q");
  EXPECT_EQ(melee->hitProperties.hitRecoilLayer, 1);  // restored
}

}  // namespace

/*
 * Drives the hero's vehicle pick, throw, drop and smash, and his three area blasts, by calling the
 * controller's public methods in a small scene and stepping the engine. PowerScene builds that
 * scene anew wherever a test declares one; Car puts a traffic car into it, and Wreck makes the
 * inactive template whose copy replaces the car. The copy is then followed through heldVehicle or
 * heldVehicles until its fuse runs out and a Boom object turns active, which Explosions counts.
 * Uses are read from the counters on the skins handler, which start at 5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "shell/SavedKeys.h"
#include "tests/hero/HeroBodyFixture.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

constexpr int kVehicles = 10;

// A hero at the origin facing +z with his skins handler, one power button and the traffic system.
struct PowerScene {
  // Must stay the first member: members are built in declaration order, so the engine is there
  // before the references below create objects in it, and it is destroyed last.
  TestEngine t;
  GameObject& hero;
  qvThirdPersonController& motor;
  RQ_CharacterController& controller;
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  Button* powerButton = nullptr;
  GameObject* hand = nullptr;

  // The comma expressions fix the order of set-up: the ground exists before the hero, and the
  // motor, animator and melee input are on him before RQ_CharacterController is added.
  PowerScene()
      : t(),
        hero((herotest::Ground(), herotest::BareHero())),
        motor(hero.AddComponent<qvThirdPersonController>()),
        controller((hero.AddComponent<Animator>(), hero.AddComponent<qvShooterMeleeInput>(),
                    hero.AddComponent<RQ_CharacterController>())) {
    GameObject& manager = GameObject::Create("Skins");
    skins = &manager.AddComponent<RQ_HeroPlayerSkinsHandler>();
    skins->crosshairBool = true;  // no crosshair in these scenes
    GameObject& canvas = GameObject::CreateWith<RectTransform>("HUD");
    canvas.AddComponent<Canvas>();
    GameObject& b = GameObject::CreateWith<RectTransform>("PowerButton");
    b.transform().SetParent(&canvas.transform(), false);
    powerButton = &b.AddComponent<Button>();
    skins->AreaDamage_Button = Ref<Button>(*powerButton);
    hand = &GameObject::Create("Hand");
    hand->transform().SetParent(&hero.transform(), false);
    hand->transform().SetLocalPosition({0, 2, 0});
    controller.handTransform = Ref<Transform>(hand->transform());
    GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    t.Step(2);
    // Set after the two steps, so that nothing the handler does in its first frames can change the
    // start value. With 5 everywhere, one use reads as 4.
    skins->ThrowVehicleCounter = skins->AreaRageCounter = skins->ThunderClapCounter = skins->AtomicRushCounter = 5;
  }

  // An inactive wreck template: a light body without gravity, so pushes read as plain velocities.
  GameObject& Wreck(const Color& paint = {0.1f, 0.1f, 0.1f, 1}) {
    GameObject& wreck = GameObject::Create("Wreck");
    wreck.SetActive(false);
    GameObject& boom = GameObject::Create("Boom");
    // Explosions finds these objects by this tag. The template itself stays inactive, so a scene
    // without an explosion counts 0.
    boom.SetTag("Boom");
    boom.SetActive(false);
    wreck.AddComponent<qvVWDeadExplosion>().explosionFx = Ref<GameObject>(boom);
    Rigidbody& body = wreck.AddComponent<Rigidbody>();
    body.SetMass(1);
    body.SetUseGravity(false);
    GameObject& look = GameObject::Create("Look");
    look.transform().SetParent(&wreck.transform(), false);
    look.AddComponent<MeshRenderer>().SetSharedMaterials({Material::Create(ShaderKind::Lit, paint)});
    return wreck;
  }

  // A live traffic car with its wreck template.
  GameObject& Car(const Vector3& at, GameObject* wreck = nullptr) {
    GameObject& car = GameObject::Create("Traffic Car");
    car.SetTag("TrafficCar");
    car.SetLayer(kVehicles);
    car.transform().SetPosition(at);
    car.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    // Kinematic, so the car stays where it was put until game code releases it;
    // AWallRunContactEndsTheDash checks for that release.
    car.AddComponent<Rigidbody>().SetIsKinematic(true);
    car.AddComponent<kit::traffic::Vehicle>();
    car.AddComponent<kit::outline::Outline>().SetEnabled(false);
    // Without a wreck from the caller the car gets a new template of its own. A test passes one in
    // when it needs to compare the copy with its template later.
    car.AddComponent<TrafficCarSpawner>().DummyCar = Ref<GameObject>(wreck ? *wreck : Wreck());
    return car;
  }

  static int Explosions() {
    int n = 0;
    for (const auto& g : GameObject::FindGameObjectsWithTag("Boom"))
      if (g && g->activeSelf()) ++n;
    return n;
  }

  // The object must be alive and carry a Rigidbody, as nothing is checked here. Pushes show up
  // only after a step, so call it after one.
  Vector3 VelocityOf(const Ref<GameObject>& g) { return g->GetComponent<Rigidbody>()->velocity(); }

  // Dash to `car` and touch it: the pick at a target.
  void PickAt(GameObject& car) {
    // The target has to be set before the dash starts. The touch is then reported by hand after
    // one step, so the result does not depend on how far away the car is or how fast the hero
    // dashes.
    controller.currentTarget = Ref<GameObject>(car);
    controller.PicVehicleFollow();
    t.Step();
    controller.k_OnCollisionEnter(*car.GetComponent<BoxCollider>());
  }
};

}  // namespace

TEST(VehiclePick, EveryWayOfPickingSpendsOneUseAndHoldsACopy) {
  enum class Way { StandWithCar, StandEmpty, AtTarget };
  for (Way way : {Way::StandWithCar, Way::StandEmpty, Way::AtTarget}) {
    SCOPED_TRACE(static_cast<int>(way));
    PowerScene s;
    GameObject* car = way == Way::StandEmpty ? nullptr : &s.Car({0, 0.5f, 6});
    // Becomes false when the car is destroyed, which the raw pointer cannot tell. For StandEmpty
    // it is empty from the start.
    Ref<GameObject> carRef = car ? Ref<GameObject>(*car) : Ref<GameObject>();
    GameObject& dummy = s.Wreck();
    s.skins->DummyVehicle = {Ref<GameObject>(dummy)};
    if (way == Way::AtTarget)
      s.PickAt(*car);
    else
      s.controller.PickNearestVehicleOnStand();
    s.t.Step();
    EXPECT_EQ(s.skins->ThrowVehicleCounter, 4);
    EXPECT_EQ(SavedKeys::ThrowVehicleCounter.Get(), 4);
    ASSERT_TRUE(s.controller.heldVehicle);
    EXPECT_NE(s.controller.heldVehicle.get(), car);
    EXPECT_FALSE(carRef);  // the traffic car left traffic; its copy is held
    if (way == Way::StandEmpty) {
      // The hero stands at the origin, so the copy waits 8 m above him, well over the hand at
      // height 2, until it is picked up.
      EXPECT_EQ(s.controller.heldVehicle->transform().position(), Vector3(0, 8, 0));
    }
    // The second half of a pick. Until this call the copy exists but is not in the hand; now it is
    // parented to handTransform and moved to layer 2.
    s.controller.PickUpNearestVehicle();
    EXPECT_TRUE(s.controller.isVehiclePickedUp);
    EXPECT_EQ(s.controller.heldVehicle->layer(), 2);
    EXPECT_EQ(s.controller.heldVehicle->transform().parentRaw(), &s.hand->transform());
  }
}

TEST(VehiclePick, AnEmptyStandAndACarWithoutWreckEndQuietly) {
  PowerScene s;
  s.controller.PickNearestVehicleOnStand();
  EXPECT_FALSE(s.controller.heldVehicle);
  GameObject& car = s.Car({0, 0.5f, 6});
  // Cleared afterwards because Car would answer a null wreck with a fresh template.
  car.GetComponent<TrafficCarSpawner>()->DummyCar.reset();
  s.PickAt(car);
  EXPECT_FALSE(s.controller.heldVehicle);
  EXPECT_FALSE(s.controller.VehicleFocus);
  EXPECT_TRUE(s.motor.enabled());  // the hero has his controls back
  // Still 5 after two failed picks: a use is spent only when a copy is really made.
  EXPECT_EQ(s.skins->ThrowVehicleCounter, 5);
}

TEST(VehiclePick, AThrownCopyExplodesAfterOneSecondAndADroppedOneAfterTwo) {
  for (bool thrown : {true, false}) {
    SCOPED_TRACE(thrown);
    PowerScene s;
    s.Car({0, 0.5f, 6});
    s.controller.PickNearestVehicleOnStand();
    s.controller.PickUpNearestVehicle();
    // Keep a Ref of our own, so the copy can still be followed once the controller has let go of
    // it.
    Ref<GameObject> copy = s.controller.heldVehicle;
    if (thrown)
      s.controller.ThrowVehcileButton();
    else
      s.controller.DropVehicleWithDrag();
    EXPECT_FALSE(s.controller.isVehiclePickedUp);
    EXPECT_EQ(copy->layer(), 0);
    const float fuse = thrown ? 1 : 2;
    // Looks at both sides of the fuse: a thrown copy must be there at 0.9 s and gone at 1.1 s, a
    // dropped one there at 1.9 s and gone at 2.1 s.
    s.t.StepSeconds(fuse - 0.1);
    EXPECT_TRUE(copy);
    EXPECT_EQ(PowerScene::Explosions(), 0);
    s.t.StepSeconds(0.2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(PowerScene::Explosions(), 1);
  }
}

TEST(VehiclePick, ACopyDestroyedBeforeItsFuseIsSimplyGone) {
  PowerScene s;
  s.Car({0, 0.5f, 6});
  s.controller.PickNearestVehicleOnStand();
  s.controller.PickUpNearestVehicle();
  Ref<GameObject> copy = s.controller.heldVehicle;
  s.controller.ThrowVehcileButton();
  s.t.StepSeconds(0.5);
  // Destroyed at 0.5 s, then stepped to 1.5 s, past the one-second fuse: the fuse must cope with a
  // copy that no longer exists, and the list must not keep its entry.
  Destroy(copy);
  s.t.StepSeconds(1);
  EXPECT_EQ(PowerScene::Explosions(), 0);
  EXPECT_TRUE(s.controller.heldVehicles.empty());
}

TEST(VehiclePick, AThrowWithoutTargetFollowsTheCamera) {
  PowerScene s;
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
  cam.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
  s.Car({0, 0.5f, 6});
  s.controller.PickNearestVehicleOnStand();
  s.controller.PickUpNearestVehicle();
  Ref<GameObject> copy = s.controller.heldVehicle;
  // Cleared after the pick, just before the throw, so that no target left from the pick can decide
  // the direction. The hero faces +z and the camera +x, so the velocity shows which of them was
  // followed.
  s.controller.currentTarget.reset();
  s.controller.ThrowVehcileButton();
  s.t.Step();
  const Vector3 v = s.VelocityOf(copy);
  EXPECT_NEAR(v.x, 25000, 1);  // not normalised: 25000 on a 1 kg copy
  EXPECT_NEAR(v.z, 0, 1);
}

// Two rounds in one scene, red and then blue: if the materials saved in the first pick were used
// again in the second, the blue copy would come back red.
TEST(VehiclePick, EachPickGivesBackItsOwnMaterialsRendererByRenderer) {
  PowerScene s;
  auto glass = Material::Create(ShaderKind::Transparent, {1, 1, 1, 0.3f});
  s.controller.TranparentMaterial = glass;
  GameObject& red = s.Wreck({1, 0, 0, 1});
  GameObject& blue = s.Wreck({0, 0, 1, 1});
  // Includes inactive children, which the templates need as they are never active. Each Wreck has
  // exactly one renderer with one material, so front() is enough.
  const auto paintOf = [](const Ref<GameObject>& g) {
    return g->GetComponentsInChildren<Renderer>(true).front()->sharedMaterials().front();
  };
  const auto ownPaint = [](GameObject& g) {
    return g.GetComponentsInChildren<Renderer>(true).front()->sharedMaterials().front();
  };
  for (GameObject* wreck : {&red, &blue}) {
    s.Car({0, 0.5f, 6}, wreck);
    s.controller.PickNearestVehicleOnStand();
    s.controller.PickUpNearestVehicle();
    Ref<GameObject> copy = s.controller.heldVehicle;
    EXPECT_EQ(paintOf(copy), glass);
    s.controller.DropVehicleWithDrag();
    EXPECT_EQ(paintOf(copy), ownPaint(*wreck));
    // Longer than the two-second fuse of a dropped copy, so the red one is gone before the blue
    // car arrives.
    s.t.StepSeconds(2.5);
  }
}

TEST(VehiclePick, AWallRunContactEndsTheDash) {
  PowerScene s;
  // Far enough away that the dash is still under way after one step.
  GameObject& car = s.Car({0, 0.5f, 20});
  s.controller.currentTarget = Ref<GameObject>(car);
  s.controller.PicVehicleFollow();
  s.t.Step();
  EXPECT_TRUE(s.controller.PickVehicleBool);
  EXPECT_FALSE(s.motor.enabled());
  EXPECT_FALSE(s.powerButton->interactable());
  GameObject& wall = GameObject::Create("Wall");
  wall.SetTag("WallRun");
  // The contact is reported directly, so only the wall's tag matters, not its place.
  s.controller.k_OnCollisionEnter(wall.AddComponent<BoxCollider>());
  EXPECT_FALSE(s.controller.PickVehicleBool);
  EXPECT_FALSE(s.controller.attackbool);
  EXPECT_FALSE(s.controller.currentTarget);
  EXPECT_TRUE(s.motor.enabled());
  EXPECT_FALSE(car.GetComponent<Rigidbody>()->isKinematic());
}

TEST(VehiclePick, ATargetGoneMidDashGivesTheHeroBack) {
  PowerScene s;
  GameObject& car = s.Car({0, 0.5f, 20});
  s.controller.currentTarget = Ref<GameObject>(car);
  s.controller.PicVehicleFollow();
  s.t.Step();
  // No contact will ever end this dash, so the controller has to notice the lost target itself,
  // within the two steps.
  Destroy(car);
  s.t.Step(2);
  EXPECT_FALSE(s.controller.PickVehicleBool);
  EXPECT_FALSE(s.controller.VehicleFocus);
  EXPECT_TRUE(s.motor.enabled());
  EXPECT_TRUE(s.powerButton->interactable());
}

TEST(VehiclePick, ASprintingBrushSmashesATrafficCarUpward) {
  PowerScene s;
  GameObject& car = s.Car({1, 0, 0});
  s.controller.attackbool = true;  // what the sprint power sets
  s.controller.k_OnCollisionEnter(*car.GetComponent<BoxCollider>());
  ASSERT_FALSE(s.controller.heldVehicles.empty());
  Ref<GameObject> copy = s.controller.heldVehicles.back();
  ASSERT_TRUE(copy);
  s.t.Step();
  const Vector3 v = s.VelocityOf(copy);
  EXPECT_NEAR(v.y, 1000, 1);
  // The car sits at +x of the hero, so the side push goes along +x.
  EXPECT_NEAR(v.x, 10, 1);  // CollisonAttackForce along the side it was touched
  s.t.StepSeconds(1.1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(PowerScene::Explosions(), 1);
}

// A smash adds its copy to heldVehicles just as a pick does, but it must neither replace
// heldVehicle nor light the fuse of the car in the hand.
TEST(VehiclePick, ASmashWhileHoldingKeepsTheCarInTheHand) {
  PowerScene s;
  s.Car({0, 0, 6});
  s.controller.PickNearestVehicleOnStand();
  s.controller.PickUpNearestVehicle();
  Ref<GameObject> held = s.controller.heldVehicle;
  GameObject& other = s.Car({1, 0, 0});
  s.controller.attackbool = true;  // sprinting with the car overhead
  s.controller.k_OnCollisionEnter(*other.GetComponent<BoxCollider>());
  EXPECT_EQ(s.controller.heldVehicle, held);
  // Past the one-second fuse of the smash: exactly one explosion, and the held car is still there.
  s.t.StepSeconds(1.2);
  EXPECT_TRUE(held) << "the smash's fuse is for the smashed car's copy only";
  EXPECT_EQ(PowerScene::Explosions(), 1);
}

TEST(AreaPowers, BlastsPushTheirWrecksAsTheirRulesSay) {
  struct Case {
    const char* name;
    Vector3 car;
    void (RQ_CharacterController::*blast)();
    Vector3 velocity;  // of the 1 kg copy
  };
  const float rad40 = 40 * Mathf::Deg2Rad, rad50 = 50 * Mathf::Deg2Rad;
  // The clap pushes only within a cone around the hero's forward, whose edge lies between 40 and
  // 50 degrees. At 40 degrees the car stands at about (1.93, 0, 2.30) and its copy leaves at about
  // (6.43, 0, 7.66), which is 10 m/s straight away from him; at 50 degrees the copy is made but
  // stays at rest.
  const Case cases[] = {
      {"rage 4 m", {4, 0, 0}, &RQ_CharacterController::ApplyForceToNearbyVehicles, {20, 2, 0}},
      {"clap 40", {3 * std::sin(rad40), 0, 3 * std::cos(rad40)}, &RQ_CharacterController::ApplyForwardForceToObjectsInArea,
       Vector3(std::sin(rad40), 0, std::cos(rad40)) * 10},
      {"clap 50", {3 * std::sin(rad50), 0, 3 * std::cos(rad50)}, &RQ_CharacterController::ApplyForwardForceToObjectsInArea,
       {0, 0, 0}},
      {"rush", {2, 0, 0}, &RQ_CharacterController::ForceAppliedUpwardDirection, {0, 4000, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowerScene s;
    s.Car(c.car);
    (s.controller.*c.blast)();
    ASSERT_EQ(s.controller.heldVehicles.size(), 1u);
    Ref<GameObject> copy = s.controller.heldVehicles.back();
    ASSERT_TRUE(copy);  // every traffic car in reach becomes its wreck, pushed or not
    s.t.Step();
    const Vector3 v = s.VelocityOf(copy);
    EXPECT_NEAR(v.x, c.velocity.x, 0.05f);
    EXPECT_NEAR(v.y, c.velocity.y, 0.05f);
    EXPECT_NEAR(v.z, c.velocity.z, 0.05f);
  }
}

// Each counter drops by exactly one, so no blast spends another's use, and an empty area is not
// refunded.
TEST(AreaPowers, EachBlastSpendsItsOwnUseEvenWithNothingInReach) {
  PowerScene s;
  s.controller.ApplyForceToNearbyVehicles();
  s.controller.ApplyForwardForceToObjectsInArea();
  s.controller.ForceAppliedUpwardDirection();
  EXPECT_EQ(s.skins->AreaRageCounter, 4);
  EXPECT_EQ(s.skins->ThunderClapCounter, 4);
  EXPECT_EQ(s.skins->AtomicRushCounter, 4);
  EXPECT_EQ(SavedKeys::AtomicRushCounter.Get(), 4);
}

TEST(AreaPowers, ABlastSkippedInTheAirGivesThePowersBack) {
  for (bool rage : {true, false}) {
    SCOPED_TRACE(rage);
    PowerScene s;
    GameObject& car = s.Car({2, 0.5f, 0});
    Ref<GameObject> carRef(car);
    if (rage)
      s.controller.ApplyForForceToNearbyVehiclesButton();
    else
      s.controller.ForceAppliedUpwardDirectionButton();
    EXPECT_TRUE(s.controller.VehicleFocus);
    EXPECT_FALSE(s.powerButton->interactable());
    // Taken off the ground only after the button press, so the powers are already locked and it is
    // the blast itself that must be skipped.
    s.motor.isGrounded = false;
    // The two powers reach their blast by different calls, so each is ended through its own. Both
    // must unlock the button, keep the use and leave the car in traffic.
    if (rage)
      s.controller.StopJumpEvent();
    else
      s.controller.ForceAppliedUpwardDirection();
    EXPECT_FALSE(s.controller.VehicleFocus);
    EXPECT_TRUE(s.powerButton->interactable());
    EXPECT_EQ(rage ? s.skins->AreaRageCounter : s.skins->AtomicRushCounter, 5);
    EXPECT_TRUE(carRef);
    EXPECT_EQ(s.hero.GetComponent<CapsuleCollider>()->height(), 1.8f);
  }
}

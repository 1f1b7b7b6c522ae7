/*
 * Puts the hero's controller into a full scene and checks its bone colliders, laser, sprint, giant
 * form and guns. HeroScene connects the controller to the motor, the camera rig and the skins
 * handler, which supplies the camera and the crosshair that the aiming ray passes through. Tests
 * place cars, people or walls on that ray, press virtual buttons or keys, step frames and read the
 * controller's public fields. What the ray may hit is chosen by layer, so an object needs its
 * layer, and often its tag, to be noticed.
 */
#include <gtest/gtest.h>

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/rides/FootCollider.h"
#include "shell/Ram3LevelToggle.h"
#include "tests/hero/HeroBodyFixture.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

// Layer indices: objects get the plain number, while the controller's masks need it shifted, as in
// 1 << 10 = 1024. They must differ from each other, or one mask would also match another group.
constexpr int kVehicles = 10, kPeople = 11, kBuildings = 12;

// A hero standing at the origin, a camera behind him looking down +z through the crosshair in
// the middle of the screen, and the traffic of the scene.
struct HeroScene {
  TestEngine t;
  // These references are bound in the constructor's initialiser list, which runs in the order of
  // declaration. The hero must therefore stay above the two components that are added to him.
  GameObject& hero;
  qvThirdPersonController& motor;
  RQ_CharacterController& controller;
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  qvThirdPersonCamera* rig = nullptr;
  GameObject* laserTemplate = nullptr;

  // The comma expression for hero lays the ground first and yields the hero. Passing false for
  // bones leaves the animator without an avatar, for the test of missing bones.
  explicit HeroScene(bool bones = true)
      : t(),
        hero((herotest::Ground(), herotest::BareHero())),
        motor(hero.AddComponent<qvThirdPersonController>()),
        controller(AddController(hero, bones)) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    // Things placed at y 1.5 and x 0 lie on the ray through the middle of the screen, which runs
    // level from here along +z. The tests rely on this when they put targets in its way or move
    // them aside by x.
    cam.transform().SetPosition({0, 1.5f, -5});
    Camera& camera = cam.AddComponent<Camera>();
    GameObject& rigObject = GameObject::Create("Hero Camera");
    rig = &rigObject.AddComponent<qvThirdPersonCamera>();

    GameObject& canvas = GameObject::CreateWith<RectTransform>("HUD");
    canvas.AddComponent<Canvas>();
    GameObject& cross = GameObject::CreateWith<RectTransform>("Crosshair");
    // The cast holds because CreateWith<RectTransform> gave this object a RectTransform as its
    // transform.
    auto& crossRect = static_cast<RectTransform&>(cross.transform());
    crossRect.SetParent(&canvas.transform(), false);
    Image& crossImage = cross.AddComponent<Image>();

    GameObject& manager = GameObject::Create("Skins");
    skins = &manager.AddComponent<RQ_HeroPlayerSkinsHandler>();
    skins->targetCamera = Ref<Camera>(camera);
    skins->crosshair = Ref<RectTransform>(crossRect);
    skins->crosshairImage = Ref<Image>(crossImage);
    skins->_HeroCamera = Ref<qvThirdPersonCamera>(*rig);
    controller._HeroCamera = Ref<qvThirdPersonCamera>(*rig);

    laserTemplate = &GameObject::Create("Laser");
    auto& line = laserTemplate->AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    laserTemplate->AddComponent<AudioSource>();
    // The templates stay inactive, so searches for LineRenderer count live beams and not the
    // prefab.
    laserTemplate->SetActive(false);
    controller.laserPrefab = Ref<GameObject>(*laserTemplate);
    GameObject& fire = GameObject::Create("Fire");
    fire.SetActive(false);
    controller.fireEffectPrefab = Ref<GameObject>(fire);
    // Cars, people and buildings go into three separate masks, which lets the controller treat a
    // hit differently by group: cars are targets, walls take the fire.
    controller.targetLayer = 1 << kVehicles;
    controller.PedistianLayer = 1 << kPeople;
    controller.fireEffectLayerMask = 1 << kBuildings;
    GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    // Lets the components start with everything wired up.
    t.Step(2);
  }

  // Static because it is called from the initialiser list, before the rest of the scene is set up.
  // The bones and the avatar are in place before the controller is added, so it can look them up
  // whenever it starts.
  static RQ_CharacterController& AddController(GameObject& hero, bool bones) {
    auto& animator = hero.AddComponent<Animator>();
    if (bones) {
      for (const char* name : {"Head", "RightHand", "RightFoot"}) {
        GameObject& bone = GameObject::Create(name);
        bone.transform().SetParent(&hero.transform(), false);
      }
      auto avatar = std::make_shared<Avatar>();
      avatar->bones = {{HumanBodyBones::Head, "Head"},
                       {HumanBodyBones::RightHand, "RightHand"},
                       {HumanBodyBones::RightFoot, "RightFoot"}};
      animator.SetAvatar(avatar);
    }
    hero.AddComponent<qvShooterMeleeInput>();
    return hero.AddComponent<RQ_CharacterController>();
  }

  // Makes a car that the laser can find and blow up: tag, layer, collider, traffic vehicle and a
  // wreck to put in its place. The outline starts switched off, so an enabled one means that the
  // controller switched it on. Wreck and explosion are inactive templates.
  GameObject& Car(const char* name, const Vector3& at) {
    GameObject& car = GameObject::Create(name);
    car.SetTag("TrafficCar");
    car.SetLayer(kVehicles);
    car.transform().SetPosition(at);
    car.AddComponent<BoxCollider>().SetSize({2, 1.5f, 4});
    car.AddComponent<kit::traffic::Vehicle>();
    car.AddComponent<kit::outline::Outline>().SetEnabled(false);
    GameObject& wreck = GameObject::Create("Wreck");
    wreck.SetActive(false);
    GameObject& boom = GameObject::Create("Boom");
    boom.SetActive(false);
    wreck.AddComponent<qvVWDeadExplosion>().explosionFx = Ref<GameObject>(boom);
    car.AddComponent<TrafficCarSpawner>().DummyCar = Ref<GameObject>(wreck);
    return car;
  }

  bool Outlined(GameObject& g) { return g.GetComponent<kit::outline::Outline>()->enabled(); }
};

}  // namespace

TEST(CharacterControllerSetUp, MakesTheHitCollidersOnTheBonesAndAppliesTheCameraAfterASecond) {
  HeroScene s;
  ASSERT_TRUE(s.controller.RightFootCollider);
  ASSERT_TRUE(s.controller.RightHandCollider);
  GameObject& foot = *s.controller.RightFootCollider;
  EXPECT_EQ(foot.name(), "RightFootCollider");
  EXPECT_EQ(foot.transform().parentRaw(), s.controller.RightFoot.get());
  EXPECT_EQ(foot.layer(), 8);
  auto box = foot.GetComponent<BoxCollider>();
  EXPECT_TRUE(box->isTrigger());
  // The box is made switched off, so merely having it on the foot hits nothing.
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(box->size(), Vector3(0.3f, 0.3f, 0.4f));
  EXPECT_TRUE(foot.GetComponent<FootCollider>());
  EXPECT_EQ(s.controller.RightHandCollider->GetComponent<BoxCollider>()->size(), Vector3(0.7f, 0.5f, 0.7f));
  EXPECT_EQ(RQ_CharacterController::instance.get(), &s.controller);
  // Changed after the scene has already run two frames. That the rig gets 3.5 later shows the
  // value is read when the delay ends and not when it begins. Half a second is too early; with 0.6
  // more, 1.1 seconds have passed.
  s.skins->Lerp_defaultDistance = 3.5f;
  s.t.StepSeconds(0.5);
  EXPECT_NE(s.rig->lerpState.defaultDistance, 3.5f);
  s.t.StepSeconds(0.6);
  EXPECT_EQ(s.rig->lerpState.defaultDistance, 3.5f);
}

TEST(CharacterControllerSetUp, MissingBonesAreLogged) {
  HeroScene s(false);
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Warning, "Right foot bone not found!"));
  EXPECT_FALSE(s.controller.RightFootCollider);
}

TEST(CharacterControllerLaser, BeamEndsAtTheRayEndAndGoesWithTheButton) {
  HeroScene s;
  // The button counts as held until SetButtonUp, so the beam stays on across the steps.
  kit::vin::SetButtonDown("Lazer");
  s.t.Step(2);
  ASSERT_TRUE(s.controller.LaserBool);
  ASSERT_TRUE(s.controller.laserInstance);
  const Ray ray = s.skins->targetCamera->ScreenPointToRay(s.skins->crosshair->position());
  // Nothing stands in the way here, so the beam must stop at its full length of 100 units along
  // the crosshair ray.
  const Vector3 end = ray.origin + ray.direction * 100;
  EXPECT_LT((s.controller.lineRenderer->GetPosition(1) - end).magnitude(), 1e-3f);
  EXPECT_TRUE(s.controller.laserInstance->GetComponent<AudioSource>()->enabled());
  kit::vin::SetButtonUp("Lazer");
  s.t.Step(1);  // the release shows in this frame
  s.t.Step(1);
  EXPECT_FALSE(s.controller.LaserBool);
  EXPECT_FALSE(s.controller.laserInstance);
  EXPECT_EQ(FindObjectsOfType<LineRenderer>().size(), 0u);  // the template is inactive
  // Key L does the same, and a second press while the beam is up leaves one beam only.
  Input::QueueKey("L", true);
  s.t.Step(1);
  kit::vin::SetButtonDown("Lazer");
  s.t.Step(2);
  EXPECT_EQ(FindObjectsOfType<LineRenderer>().size(), 1u);
  Input::QueueKey("L", false);
  kit::vin::SetButtonUp("Lazer");
  s.t.Step(3);
  EXPECT_EQ(FindObjectsOfType<LineRenderer>().size(), 0u);
}

TEST(CharacterControllerLaser, TrafficCarsAreOutlinedAndTheLaserBlowsThemUp) {
  HeroScene s;
  GameObject& first = s.Car("First", {0, 1.5f, 20});
  s.t.Step(2);
  EXPECT_EQ(s.controller.currentTarget.get(), &first);
  EXPECT_TRUE(s.Outlined(first));
  EXPECT_FALSE(s.skins->RopeBool);
  EXPECT_EQ(s.skins->crosshairImage->color, Color(1, 0, 0, 1));
  // Moving the first car to x 30 takes it off the ray without destroying it. Its outline must then
  // be cleared by the change of target.
  first.transform().SetPosition({30, 0, 0});
  GameObject& second = s.Car("Second", {0, 1.5f, 25});
  s.t.Step(2);
  EXPECT_EQ(s.controller.currentTarget.get(), &second);
  EXPECT_FALSE(s.Outlined(first));
  EXPECT_TRUE(s.Outlined(second));
  // The held-vehicle slot is the pick-up power's: the laser's explosion goes elsewhere.
  s.controller.heldVehicle = Ref<GameObject>(first);
  // A Ref turns false once its object is destroyed, which a plain C++ reference couldn't tell us.
  const Ref<GameObject> blasted(second);
  kit::vin::SetButtonDown("Lazer");
  s.t.Step(3);
  EXPECT_FALSE(blasted);
  EXPECT_EQ(FindObjectOfType<kit::traffic::System>()->removed(), 1);
  ASSERT_TRUE(s.controller.laserExplosion);
  // The suffix shows that an instance was spawned and the template itself left alone.
  EXPECT_EQ(s.controller.laserExplosion->name(), "Boom(Clone)");
  EXPECT_EQ(s.controller.heldVehicle.get(), &first);
  EXPECT_TRUE(s.t.log().Contains("Second"));
}

TEST(CharacterControllerLaser, EnemiesBurnEveryFrameAndOtherPeopleLoseTheOutline) {
  HeroScene s;
  GameObject& enemy = herotest::BareHero({0, 0, 15});
  enemy.SetTag("Enemy");
  enemy.SetLayer(kPeople);
  auto& ai = enemy.AddComponent<qvControlAIMelee>();
  // Set before the first step so that the enemy starts with it. It has to outlast several frames
  // of burning, or the difference measured below would be cut short by his death.
  ai.maxHealth = 1000;
  enemy.AddComponent<kit::outline::Outline>().SetEnabled(false);
  s.t.Step(2);
  EXPECT_EQ(s.controller.currentTarget.get(), &enemy);
  EXPECT_EQ(ai.currentHealth(), 1000);  // outlined, not burnt
  kit::vin::SetButtonDown("Lazer");
  s.t.Step(1);
  // Sampled after the press has taken effect, so its timing doesn't enter the sum. Three further
  // frames cost 600, that is 200 a frame.
  const float before = ai.currentHealth();
  s.t.Step(3);
  EXPECT_EQ(before - ai.currentHealth(), 600);
  kit::vin::SetButtonUp("Lazer");
  s.t.Step(2);
  // The same person on the same layer is still hit by the ray, and the tag is all that changed.
  // The outline is switched on by hand so that the controller can be seen switching it off.
  enemy.SetTag("Untagged");
  enemy.GetComponent<kit::outline::Outline>()->SetEnabled(true);
  s.t.Step(2);
  EXPECT_FALSE(s.controller.currentTarget);
  EXPECT_FALSE(enemy.GetComponent<kit::outline::Outline>()->enabled());
  EXPECT_TRUE(s.skins->RopeBool);
}

TEST(CharacterControllerLaser, TheBeamSetsWallsOnFireAndTheFireOutlivesTheBeamByTwoSeconds) {
  HeroScene s;
  GameObject& wall = GameObject::Create("Wall");
  wall.SetLayer(kBuildings);
  wall.transform().SetPosition({0, 1.5f, 30});
  // One unit deep around z 30, the wall has its near face at 29.5, where the fire and the end of
  // the beam are expected. The car at z 20 hides it at first.
  wall.AddComponent<BoxCollider>().SetSize({20, 10, 1});
  GameObject& car = s.Car("Car", {0, 1.5f, 20});
  s.t.Step(2);
  ASSERT_EQ(s.controller.currentTarget.get(), &car);
  // The car drives off as the beam comes on: the wall burns and the car is no longer outlined.
  car.transform().SetPosition({40, 0, 0});
  kit::vin::SetButtonDown("Lazer");
  s.t.Step(3);
  EXPECT_FALSE(s.Outlined(car));
  EXPECT_EQ(s.controller.currentTarget.get(), &wall);
  ASSERT_TRUE(s.controller.fireEffectInstance);
  // A reference of the test's own, so this very fire can be watched after the beam has gone,
  // whatever the controller's field refers to by then.
  const Ref<GameObject> fire = s.controller.fireEffectInstance;
  EXPECT_TRUE(fire->activeSelf());
  EXPECT_NEAR(fire->transform().position().z, 29.5f, 1e-3f);
  EXPECT_EQ(s.controller.endPosition, fire->transform().position());
  EXPECT_EQ(s.controller.lineRenderer->GetPosition(1), s.controller.endPosition);

  kit::vin::SetButtonUp("Lazer");
  s.t.Step(2);
  EXPECT_FALSE(s.controller.laserInstance);
  // Without the beam a wall is nothing to aim at.
  EXPECT_FALSE(s.controller.currentTarget);
  const Ray ray = s.skins->targetCamera->ScreenPointToRay(s.skins->crosshair->position());
  // With the beam off, the end point no longer stays on the wall at 29.5 but goes back to the full
  // 100 units.
  EXPECT_LT((s.controller.endPosition - (ray.origin + ray.direction * 100)).magnitude(), 1e-3f);
  EXPECT_TRUE(fire);
  // The two waits lie on either side of the two seconds: about 1.5 after the release the fire
  // still burns, at about 2.2 it is gone.
  s.t.StepSeconds(1.5);
  EXPECT_TRUE(fire);
  s.t.StepSeconds(0.7);
  EXPECT_FALSE(fire);
}

// Pressing the laser again while the beam burns a wall starts a new beam; the old fire burns
// out in its two seconds instead of going out at once.
TEST(CharacterControllerLaser, ASecondPressLeavesTheLiveFireToBurnOut) {
  HeroScene s;
  GameObject& wall = GameObject::Create("Wall");
  wall.SetLayer(kBuildings);
  wall.transform().SetPosition({0, 1.5f, 30});
  wall.AddComponent<BoxCollider>().SetSize({20, 10, 1});
  kit::vin::SetButtonDown("Lazer");
  s.t.Step(3);
  const Ref<GameObject> first = s.controller.fireEffectInstance;
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->activeSelf());
  // The button is still held, so this key press is the second press, made while the first beam is
  // up.
  Input::QueueKey("L", true);
  s.t.Step(2);
  EXPECT_TRUE(first);
  EXPECT_NE(s.controller.fireEffectInstance.get(), first.get());
  EXPECT_EQ(FindObjectsOfType<LineRenderer>().size(), 1u);
  s.t.StepSeconds(1.8);
  EXPECT_TRUE(first);
  s.t.StepSeconds(0.4);
  EXPECT_FALSE(first);
  EXPECT_TRUE(s.controller.fireEffectInstance);  // the new beam's fire burns on
  Input::QueueKey("L", false);
  kit::vin::SetButtonUp("Lazer");
  s.t.Step(2);
}

TEST(CharacterControllerSprint, TrailOnlyFrom4000MBAndTheSpeedsComeBack) {
  // The two values sit directly on either side of the limit: 3999 must leave the trail off, 4000
  // must show it. Each run gets a fresh scene.
  for (int ram : {3999, 4000}) {
    HeroScene s;
    GameObject& quality = GameObject::Create("Quality");
    auto& toggle = quality.AddComponent<Ram3LevelToggle>();
    (void)toggle;
    // Written after the component is added, so nothing done while adding it can replace the test's
    // value.
    Ram3LevelToggle::DetectedRamMB = ram;
    GameObject& trail = GameObject::Create("Trail");
    trail.SetActive(false);
    s.controller.SprintParticle = Ref<GameObject>(trail);
    s.controller.StartSprint();
    EXPECT_EQ(trail.activeSelf(), ram >= 4000) << ram;
    EXPECT_TRUE(s.controller.attackbool);
    EXPECT_EQ(s.motor.freeSpeed.sprintSpeed, 50);
    EXPECT_EQ(s.rig->distance, 5);
    EXPECT_TRUE(s.rig->autoBehindTarget);
    s.t.Step(2);
    // No one pressed this button in the test: the sprint holds it down by itself.
    EXPECT_TRUE(kit::vin::GetButton("LeftStickClick"));
    s.controller.StopSprint();
    EXPECT_FALSE(trail.activeSelf());
    // Stopping must undo each change made at the start: the speed goes from 50 back to 8 and the
    // camera distance from 5 to 2.5.
    EXPECT_EQ(s.motor.freeSpeed.sprintSpeed, 8);
    EXPECT_EQ(s.rig->distance, 2.5f);
    EXPECT_FALSE(s.motor.isSprinting);
    EXPECT_TRUE(s.t.log().Contains("✅ StartSprint called"));
  }
}

TEST(CharacterControllerSprint, APowerSprintStartedStandingStillRunsOnceTheHeroMoves) {
  HeroScene s;
  s.controller.StartSprint();
  s.t.Step(5);
  EXPECT_FALSE(s.motor.isSprinting);  // no sprint on the spot
  Input::SetVirtualAxis("Vertical", 1);
  s.t.StepSeconds(1.5);
  EXPECT_TRUE(s.motor.isSprinting);
  // The ordinary sprint speed is 8, so more than 40 can come only from the power sprint's 50. The
  // 1.5 seconds leave time to speed up.
  EXPECT_GT(s.motor.rigidbody->velocity().magnitude(), 40);
  Input::SetVirtualAxis("Vertical", 0);
  s.controller.StopSprint();
  s.t.Step(3);
  EXPECT_FALSE(s.motor.isSprinting);
}

TEST(CharacterControllerGiant, TurnsWithoutTheCameraSprintingAndWithItJumping) {
  HeroScene s;
  // The state is set in the field and also passed to the call, so that later frames and the change
  // itself agree on the giant.
  s.controller._CharacterState = CharacterState::Giant;
  s.controller.CharaceterSelectState(CharacterState::Giant);
  EXPECT_EQ(s.motor.freeSpeed.sprintSpeed, 25);
  EXPECT_TRUE(s.motor.jumpWithRigidbodyForce);
  s.t.Step(10);
  EXPECT_EQ(s.rig->smoothDamp, 6);
  Input::SetVirtualAxis("Vertical", 1);
  // The hero is already walking when the sprint is pressed, as a sprint doesn't run while he
  // stands still.
  s.t.Step(20);
  kit::vin::SetButtonDown("LeftStickClick");
  s.t.Step(2);
  ASSERT_TRUE(s.motor.isSprinting);
  EXPECT_FALSE(s.motor.freeSpeed.rotateWithCamera);
  EXPECT_EQ(s.rig->smoothDamp, 0);
  kit::vin::SetButtonDown("X");
  s.t.Step(3);
  ASSERT_FALSE(s.motor.isGrounded);
  ASSERT_TRUE(s.motor.isJumping);
  // In the air turning with the camera comes back, while the rig's damping stays at 0 because the
  // sprint is still on.
  EXPECT_TRUE(s.motor.freeSpeed.rotateWithCamera);
  EXPECT_EQ(s.rig->smoothDamp, 0);
  kit::vin::SetButtonUp("X");
  kit::vin::SetButtonUp("LeftStickClick");
  Input::SetVirtualAxis("Vertical", 0);
  // Both conditions are needed before the damping may return to 6. The extra step afterwards gives
  // the controller a frame to act on the new state.
  ASSERT_TRUE(s.t.RunUntil([&] { return s.motor.isGrounded && !s.motor.isSprinting; }, 300));
  s.t.Step(1);
  EXPECT_EQ(s.rig->smoothDamp, 6);
}

TEST(CharacterControllerGuns, TheFirstFrameOfAShotFiresTwice) {
  HeroScene s;
  int shots = 0;
  for (int i = 0; i < 2; ++i) {
    GameObject& gun = GameObject::Create("Gun");
    auto& weapon = gun.AddComponent<kit::chr::ShooterWeapon>();
    // No wait between shots and no ammunition to run out, so the count equals the number of times
    // the controller fires the guns.
    weapon.shootFrequency = 0;
    weapon.isInfinityAmmo = true;
    weapon.onShot.AddListener([&] { ++shots; });
    s.controller.guns.emplace_back(gun);
  }
  kit::vin::SetButtonDown("Shoot");
  s.t.Step(1);
  EXPECT_EQ(shots, 4);  // both guns, twice
  s.t.Step(3);
  // After the first frame each gun fires once a frame: 4 + 3 frames x 2 guns = 10.
  EXPECT_EQ(shots, 10);
  s.skins->EquipGunBool = true;  // a picked-up gun shoots instead
  s.t.Step(2);
  EXPECT_EQ(shots, 10);
}

// The stone power, the rope pull, the stone's impact, the stone punch and the tornado.
#include <gtest/gtest.h>

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UI.h"
#include "hero/PowerStonePunch.h"
#include "hero/RQ_CharacterController.h"
#include "hero/StonePhysics.h"
#include "hero/TornadoAbility.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "missions/world/PedestrianManager.h"
#include "shell/SavedKeys.h"
#include "tests/hero/HeroBodyFixture.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

constexpr int kVehicles = 10;

// Inactive objects are not found, so the switched-off templates with the same tag do not count and
// the result is the number of live copies. Leaving a template active would make each count one too
// high.
int ActiveTagged(const char* tag) { return static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size()); }

// A traffic car with its wreck, whose explosion is tagged "Fx" so that blasts can be counted.
GameObject& TrafficCar(const char* name, const Vector3& at, bool live = true) {
  GameObject& car = GameObject::Create(name);
  car.SetTag("TrafficCar");
  car.SetLayer(kVehicles);
  car.transform().SetPosition(at);
  car.AddComponent<BoxCollider>().SetSize({2, 1.5f, 4});
  // The impact test divides by this mass: an impulse of 80 moves the car at 0.08 m/s.
  car.AddComponent<Rigidbody>().SetMass(1000);
  // The traffic component is what separates a live car from a loose one. Without it the rope
  // ignores the car, and a stone pushes it instead of blowing it up.
  if (live) car.AddComponent<kit::traffic::Vehicle>();
  car.AddComponent<kit::outline::Outline>().SetEnabled(false);
  GameObject& wreck = GameObject::Create("Wreck");
  // The wreck and its explosion are inactive templates. The tests look for their copies, such as
  // "Wreck(Clone)", once a car has been replaced.
  wreck.SetActive(false);
  wreck.AddComponent<Rigidbody>();
  GameObject& boom = GameObject::Create("Boom");
  boom.SetTag("Fx");
  boom.SetActive(false);
  wreck.AddComponent<qvVWDeadExplosion>().explosionFx = Ref<GameObject>(boom);
  car.AddComponent<TrafficCarSpawner>().DummyCar = Ref<GameObject>(wreck);
  return car;
}

// The hero with his hand, the camera looking down +z, the skins handler's buttons and a stone.
struct StoneScene {
  // The engine comes before the two references because their initialisers already create objects
  // in it.
  TestEngine t;
  GameObject& hero;
  RQ_CharacterController& controller;
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  Transform* hand = nullptr;
  GameObject* throwButton = nullptr;
  GameObject* pickButton = nullptr;

  // The references must be bound in the initialiser list, so the comma operator is used to lay the
  // ground before the hero is created; its own result is dropped.
  StoneScene() : t(), hero((herotest::Ground(), herotest::BareHero())), controller(AddController(hero)) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 1.5f, -5});
    cam.AddComponent<Camera>();
    GameObject& handObject = GameObject::Create("Hand");
    handObject.transform().SetParent(&hero.transform(), false);
    handObject.transform().SetLocalPosition({0.4f, 1.2f, 0.2f});
    hand = &handObject.transform();
    controller.handTransform = Ref<Transform>(*hand);

    GameObject& manager = GameObject::Create("Skins");
    skins = &manager.AddComponent<RQ_HeroPlayerSkinsHandler>();
    throwButton = &GameObject::Create("ThrowStoneButton");
    // The buttons start in the state for empty hands, throw hidden and pick shown, so a pick has
    // to swap both.
    throwButton->SetActive(false);
    pickButton = &GameObject::Create("PickStoneButton");
    skins->ThrowStoneButton = Ref<GameObject>(*throwButton);
    skins->PickStoneButton = Ref<GameObject>(*pickButton);

    GameObject& stone = GameObject::Create("Stone");
    // The prefab is inactive so that it does not fall or collide itself; picks work on copies of
    // it.
    stone.SetActive(false);
    stone.AddComponent<SphereCollider>().SetRadius(0.25f);
    stone.AddComponent<Rigidbody>();
    stone.AddComponent<StonePhysics>();
    controller.stonePrefab = Ref<GameObject>(stone);
    controller.stonePhysicsMaterial = std::make_shared<PhysicMaterial>("Stone");
    GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    t.Step(2);
    // Set after the start-up steps, so nothing that runs at the start can overwrite it. The tests
    // count from these five uses: one pick leaves 4, two leave 3.
    skins->ThrowStoneCounter = 5;
  }

  // Static because the initialiser list calls it before the scene is complete. The animator and
  // the input are added first, so they are already on the hero when the controller arrives.
  static RQ_CharacterController& AddController(GameObject& hero) {
    hero.AddComponent<Animator>();
    hero.AddComponent<qvShooterMeleeInput>();
    return hero.AddComponent<RQ_CharacterController>();
  }
};

}  // namespace

TEST(Stones, APickTakesOneUseAndHoldsAKinematicStoneAboveTheHandAndASecondPickDropsIt) {
  StoneScene s;
  s.controller.PickUpStone();
  ASSERT_TRUE(s.controller.currentStone);
  GameObject& stone = *s.controller.currentStone;
  EXPECT_TRUE(s.controller.isStonePickedUp);
  EXPECT_TRUE(stone.transform().IsChildOf(*s.hand));
  // The stone is held 0.7 above the hand and not in it, while the aim of a throw is measured from
  // the hand itself.
  EXPECT_LT(Vector3::Distance(stone.transform().position(), s.hand->position() + Vector3::up * 0.7f), 1e-4f);
  auto body = stone.GetComponent<Rigidbody>();
  EXPECT_TRUE(body->isKinematic());
  // The throw tests build on this half kilogram: the speed after an impulse is the impulse divided
  // by 0.5, in other words doubled.
  EXPECT_FLOAT_EQ(body->mass(), 0.5f);
  EXPECT_EQ(stone.GetComponent<Collider>()->sharedMaterial(), s.controller.stonePhysicsMaterial);
  EXPECT_EQ(s.skins->ThrowStoneCounter, 4);
  // The use is also written to the saved value at once, so the counter in memory and the stored
  // one must agree after each pick.
  EXPECT_EQ(SavedKeys::ThrowStoneCounter.Get(), 4);
  EXPECT_TRUE(s.throwButton->activeSelf());
  EXPECT_FALSE(s.pickButton->activeSelf());
  EXPECT_TRUE(s.controller.VehicleFocus);

  // Picking while holding drops the one held: no second stone, no use spent.
  s.controller.PickUpStone();
  EXPECT_FALSE(s.controller.currentStone);
  EXPECT_FALSE(s.controller.isStonePickedUp);
  EXPECT_EQ(s.skins->ThrowStoneCounter, 4);
  EXPECT_FALSE(stone.transform().IsChildOf(*s.hand));
  // The held stone was kinematic; it has to be given back to physics, or it would hang in the air
  // after the drop.
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(s.controller.VehicleFocus);
  // A plain reference would dangle once the stone is destroyed, so a Ref is used, which reads as
  // empty from then on.
  const Ref<GameObject> dropped(stone);
  s.t.StepSeconds(3.2);
  EXPECT_FALSE(dropped);  // a dropped stone is gone 3 s later
}

TEST(Stones, AThrowWithoutTargetFliesSeventyAlongTheCameraAndThePickButtonComesBackOnlyWhenNoStoneIsHeld) {
  StoneScene s;
  s.controller.PickUpStone();
  Ref<GameObject> stone = s.controller.currentStone;
  // Raised by hand, because a stone fresh from the pick might have it down already and the check
  // after the throw would then prove nothing.
  stone->GetComponent<StonePhysics>()->hasHitObject = true;
  s.controller.ThrowStone();
  EXPECT_FALSE(stone->GetComponent<StonePhysics>()->hasHitObject);  // re-armed
  EXPECT_FALSE(s.controller.currentStone);
  // The impulse shows up in the velocity only after a physics step.
  s.t.Step(1);
  const Vector3 v = stone->GetComponent<Rigidbody>()->velocity();
  const Vector3 forward = Camera::main()->transform().forward();
  EXPECT_NEAR(Vector3::Dot(v.normalized(), forward), 1, 1e-3f);
  EXPECT_NEAR(v.magnitude(), 70 / 0.5f, 3);  // impulse 70 on 0.5 kg, a step of drag

  // The button stays away right after the throw and returns about 2 s later, so it is checked on
  // both sides of that delay.
  EXPECT_FALSE(s.pickButton->activeSelf());
  s.t.StepSeconds(2.1);
  EXPECT_TRUE(s.pickButton->activeSelf());

  // A new stone picked before the 2 s are up keeps the button away.
  s.controller.DropStoneWithDrag();
  s.pickButton->SetActive(false);
  s.controller.PickUpStone();
  // Hidden by hand, so if it were visible at the end, something during the next 2.1 s must have
  // shown it while a stone was held.
  s.pickButton->SetActive(false);
  s.t.StepSeconds(2.1);
  EXPECT_TRUE(s.controller.isStonePickedUp);
  EXPECT_FALSE(s.pickButton->activeSelf());
}

TEST(Stones, AStoneSpentInTheHandLeavesTheHeroFreeAtTheNextThrowOrPick) {
  StoneScene s;
  s.controller.PickUpStone();
  // The stone vanishes without the controller being told, so the reference is empty while the hero
  // still counts as holding one. The next throw has to notice this and clear the flag, the vehicle
  // focus and the throw button instead of using the missing stone.
  Destroy(*s.controller.currentStone);  // its impact removed it while held
  s.t.Step(1);
  s.controller.ThrowStone();
  EXPECT_FALSE(s.controller.isStonePickedUp);
  EXPECT_FALSE(s.controller.VehicleFocus);
  EXPECT_FALSE(s.throwButton->activeSelf());
  s.controller.PickUpStone();
  EXPECT_TRUE(s.controller.currentStone);
  // Two picks took one use each, from 5 to 3; the throw with nothing in hand cost none.
  EXPECT_EQ(s.skins->ThrowStoneCounter, 3);
}

TEST(Stones, ThrowsAimAtTheTargetOrTheHitPoint) {
  struct Case {
    bool target;
    Vector3 hitPosition;
    // The scale multiplies the gap between hand and aim: 7 for a chosen target, 4 for a mere hit
    // point. A farther aim thus gives a faster stone.
    float scale;
  } cases[] = {{true, {}, 7}, {false, {0, 1.2f, 30}, 4}};
  for (const Case& c : cases) {
    StoneScene s;
    // The car stands there in both cases, so in the second one only the hit point can decide the
    // direction.
    GameObject& car = TrafficCar("Car", {0, 1, 20});
    if (c.target) s.controller.currentTarget = Ref<GameObject>(car);
    s.controller.hitPosition = c.hitPosition;
    s.controller.PickUpStone();
    Ref<GameObject> stone = s.controller.currentStone;
    const Vector3 hand = s.hand->position();
    s.controller.ThrowStone();
    s.t.Step(1);
    const Vector3 aim = c.target ? car.transform().position() : c.hitPosition;
    // The impulse is the gap times the scale, and the speed is that over 0.5 kg. A target 20 m
    // away gives 20 x 7 / 0.5 = 280 m/s, a hit point 30 m away gives 30 x 4 / 0.5 = 240.
    const Vector3 expected = (aim - hand) * c.scale / 0.5f;
    const Vector3 v = stone->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(Vector3::Dot(v.normalized(), expected.normalized()), 1, 1e-2f) << c.scale;
    // The 3 percent leaves room for what gravity and drag change in the first step.
    EXPECT_NEAR(v.magnitude(), expected.magnitude(), expected.magnitude() * 0.03f) << c.scale;
  }
}

TEST(RopePull, DoesNothingWithoutATrafficCarAndPullsItsWreckOnALineTheLaserLeavesAlone) {
  StoneScene s;
  GameObject& rope = GameObject::Create("Rope");
  LineRenderer& line = rope.AddComponent<LineRenderer>();
  s.controller.ropeLineRenderer = Ref<LineRenderer>(line);
  s.controller.ThrowRopeToPullVehicle();  // no target
  // Built without the traffic component, so the rope must refuse it and leave it as the target.
  GameObject& parked = TrafficCar("Parked", {0, 1, 12}, false);
  s.controller.currentTarget = Ref<GameObject>(parked);
  s.controller.ThrowRopeToPullVehicle();  // not in traffic
  EXPECT_FALSE(s.controller.isRopeAttached);
  EXPECT_EQ(s.controller.currentTarget.get(), &parked);

  GameObject& car = TrafficCar("Car", {0, 1, 12});
  const Ref<GameObject> live(car);
  s.controller.currentTarget = live;
  s.controller.ThrowRopeToPullVehicle();
  EXPECT_TRUE(s.controller.isRopeAttached);
  ASSERT_TRUE(s.controller.currentTarget);
  // Attaching swaps the live car for a copy of its wreck, and that copy becomes the target. Code
  // that kept the old target would go on pulling a car that has left the traffic.
  EXPECT_EQ(s.controller.currentTarget->name(), "Wreck(Clone)");
  EXPECT_TRUE(s.controller.currentTarget->activeSelf());
  EXPECT_EQ(FindObjectOfType<kit::traffic::System>()->removed(), 1);

  // The laser takes and destroys its own line; the rope's stays.
  GameObject& beam = GameObject::Create("Beam");
  beam.AddComponent<LineRenderer>();
  beam.SetActive(false);
  s.controller.laserPrefab = Ref<GameObject>(beam);
  s.controller.CreateLaser();
  s.controller.DestroyLaser();
  // Lets the destruction of the laser's line take effect. If the laser had taken the rope's line
  // by mistake, the reference would be empty at the next check.
  s.t.Step(1);
  ASSERT_TRUE(s.controller.ropeLineRenderer);
  s.controller.UpdateRopePosition();
  EXPECT_TRUE(line.enabled());
  const float before = Vector3::Distance(s.controller.currentTarget->transform().position(), s.hero.transform().position());
  // A single call moves the wreck only part of the way, so it is enough that the distance shrinks.
  s.controller.PullObject();
  EXPECT_LT(Vector3::Distance(s.controller.currentTarget->transform().position(), s.hero.transform().position()), before);
  s.controller.currentTarget->transform().SetPosition({0, 0, 1.5f});
  s.controller.PullObject();
  EXPECT_FALSE(s.controller.isRopeAttached);  // within the rotation distance the pull stops
  // The pull only clears the attached flag; it is the next update that switches the line off.
  s.controller.UpdateRopePosition();
  EXPECT_FALSE(line.enabled());
}

// One contact on a stone with the flags given: what it does to a live or loose car and to an enemy.
TEST(StoneImpact, EachArmedPassActsOnceOnTheContactAndTheStoneIsGoneThreeSecondsLater) {
  enum class Other { LiveCar, LooseCar, Enemy, Wall };
  // The two flags give the state of the stone before the contact, and each one already set takes
  // away one pass. A car or an enemy is thus affected twice with both clear, once with one set and
  // not at all with both set. The stone removes itself only when hitObject starts out clear,
  // whatever it touches, even a wall.
  struct Case {
    bool hitObject, hitCar;
    Other other;
    int effects;  // blasts for a live car, impulses for a loose one, hits of 200 on an enemy
    bool selfDestroys;
  } cases[] = {
      {false, false, Other::LiveCar, 2, true},  {true, false, Other::LiveCar, 1, false},
      {true, true, Other::LiveCar, 0, false},   {false, false, Other::LooseCar, 2, true},
      {false, true, Other::LooseCar, 1, true},  {false, false, Other::Enemy, 2, true},
      {true, false, Other::Enemy, 1, false},    {false, false, Other::Wall, 0, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    TestEngine t;
    GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    GameObject& stoneObject = GameObject::Create("Stone");
    stoneObject.transform().SetPosition({0, 0, -2});  // clear of the other: the contact is given by hand
    stoneObject.AddComponent<SphereCollider>();
    StonePhysics& stone = stoneObject.AddComponent<StonePhysics>();
    stone.hasHitObject = c.hitObject;
    stone.hasHitCar = c.hitCar;
    GameObject* other = nullptr;
    qvControlAIMelee* ai = nullptr;
    if (c.other == Other::LiveCar || c.other == Other::LooseCar) {
      other = &TrafficCar("Car", {0, 0, 2}, c.other == Other::LiveCar);
      // Without gravity the speed of a loose car comes from the impulses alone and can be compared
      // exactly.
      other->GetComponent<Rigidbody>()->SetUseGravity(false);
    }
    if (c.other == Other::Enemy) {
      other = &herotest::BareHero({0, 0, 2});
      other->SetTag("Enemy");
      ai = &other->AddComponent<qvControlAIMelee>();
      // Set before the first step, so the enemy starts with 1000 health and survives both hits:
      // 1000 - 2 x 200 leaves 600.
      ai->maxHealth = 1000;
    }
    if (c.other == Other::Wall) {
      other = &GameObject::Create("Wall");
      other->AddComponent<BoxCollider>();
    }
    // The car and the stone may be destroyed during the case, so they are watched through
    // references that turn empty instead of being touched directly.
    const Ref<GameObject> otherRef(*other), stoneRef(stoneObject);
    Collision contact;
    contact.collider = other->GetComponent<Collider>();
    t.Step(1);
    ASSERT_TRUE(otherRef) << index;
    // Called directly with a contact that carries nothing but the collider, so the result does not
    // depend on the physics engine finding a collision.
    stone.OnCollisionEnter(contact);
    stone.OnCollisionEnter(contact);  // a second contact adds nothing
    t.Step(1);
    switch (c.other) {
      case Other::LiveCar:
        EXPECT_EQ(ActiveTagged("Fx"), c.effects) << index;
        // A live car is gone as soon as one pass has acted on it, and it must still be there when
        // none did.
        EXPECT_EQ(otherRef.get() == nullptr, c.effects > 0) << index;
        break;
      case Other::LooseCar: {
        const float v = otherRef->GetComponent<Rigidbody>()->velocity().magnitude();
        // The stone is at z = -2 and the car at z = 2, so each pass gives an impulse of 10 x 4 =
        // 40. Two passes on 1000 kg make 0.08 m/s and one makes 0.04.
        EXPECT_NEAR(v, c.effects * 10 * 4 / 1000.0f, 1e-3f) << index;  // 10 x 4 m apart on a tonne
        // A loose car is not replaced at once but removed about 2 s after the hit, so its speed
        // has to be read before this wait.
        t.StepSeconds(2.1);
        EXPECT_FALSE(otherRef) << index;
        break;
      }
      case Other::Enemy:
        EXPECT_EQ(ai->currentHealth(), 1000 - 200 * c.effects) << index;
        break;
      case Other::Wall:
        break;
    }
    t.StepSeconds(3.1);
    EXPECT_EQ(stoneRef.get() == nullptr, c.selfDestroys) << index;
    ++index;
  }
}

TEST(StonePunch, TheStoneLandsAndTurnsOnlyVehiclesAndPedestriansWithinAMetreToStonePoolWalkersSwitchedOff) {
  TestEngine t;
  GameObject& hero = GameObject::Create("Hero");
  PowerStonePunch& punch = hero.AddComponent<PowerStonePunch>();
  GameObject& boulder = GameObject::Create("Boulder");
  boulder.SetActive(false);
  punch.stonePrefab = Ref<GameObject>(boulder);
  GameObject& lump = GameObject::Create("Lump");
  lump.SetTag("Lump");
  // Switched off like the other templates, so the count of "Lump" at the end covers only the
  // copies.
  lump.SetActive(false);
  punch.stoneObjectPrefab = Ref<GameObject>(lump);

  // The return type is spelled out because a deduced one would drop the reference and return the
  // object by value.
  auto thing = [](const char* name, const char* tag, const Vector3& at) -> GameObject& {
    GameObject& g = GameObject::Create(name);
    g.SetTag(tag);
    g.transform().SetPosition(at);
    g.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    return g;
  };
  const Vector3 target(5, 0, 5);
  GameObject& aimed = thing("Aimed", "Vehicle", target);
  GameObject& walker = thing("Walker", "Pedestrian", target + Vector3(0.5f, 0, 0));
  GameObject& pooled = thing("Pooled", "Pedestrian", target + Vector3(0, 0, 0.5f));
  // This one is as close as the walkers but has another tag, while the next has the right tag but
  // stands 3 m away. Each fails just one of the two conditions, so both are tested separately.
  GameObject& other = thing("Other", "Enemy", target + Vector3(-0.5f, 0, 0));
  GameObject& far = thing("Far", "Vehicle", target + Vector3(3, 0, 0));
  GameObject& poolObject = GameObject::Create("Pedestrians");
  poolObject.SetActive(false);  // only its pool list is wanted here
  PedestrianManager& pool = poolObject.AddComponent<PedestrianManager>();
  // Being in this list is what separates the two pedestrians: the pooled one is switched off so
  // that the pool can use it again, the other is destroyed.
  pool.pooledPedestrians = {Ref<GameObject>(pooled)};
  PedestrianManager::instance = Ref<PedestrianManager>(pool);
  const Ref<GameObject> aimedRef(aimed), walkerRef(walker), pooledRef(pooled);
  t.Step(1);

  punch.ExecutePunch(aimed);
  EXPECT_TRUE(t.log().Contains("On ExecutePunchhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh"));
  t.StepSeconds(0.9);
  EXPECT_TRUE(aimedRef);  // the stone falls a second after the punch
  t.StepSeconds(3);
  EXPECT_FALSE(aimedRef);
  EXPECT_FALSE(walkerRef);
  ASSERT_TRUE(pooledRef);
  EXPECT_FALSE(pooled.activeSelf());
  EXPECT_TRUE(other.activeSelf());
  EXPECT_TRUE(far.activeSelf());
  // One lump each for the aimed vehicle, the walker and the pooled walker.
  EXPECT_EQ(ActiveTagged("Lump"), 3);
  EXPECT_FALSE(GameObject::Find("Boulder(Clone)"));  // the falling stone is gone
  // The instance is static and would otherwise still refer to this test's pool when the next test
  // runs.
  PedestrianManager::instance.reset();
}

namespace {

// The catches are called by hand, so a test decides when a car is taken. Held cars are still moved
// and released as the engine steps, even with the component disabled.
struct TornadoScene {
  TestEngine t;
  TornadoAbility* tornado = nullptr;
  TornadoScene() {
    GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    GameObject& g = GameObject::Create("Tornado");
    tornado = &g.AddComponent<TornadoAbility>();
    tornado->SetEnabled(false);  // catches run by hand
  }
  // A car on no ground, so that only the tornado moves it.
  GameObject& Car(const Vector3& at, int colliders = 1) {
    // The body and the traffic component sit on the root, but the tag and the colliders sit on the
    // parts. The tornado therefore meets a part first and has to find the car above it. Several
    // parts make one car turn up several times in a single search.
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition(at);
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    for (int i = 0; i < colliders; ++i) {
      GameObject& part = GameObject::Create("Part");
      part.SetTag("TrafficCar");
      part.transform().SetParent(&car.transform(), false);
      part.transform().SetLocalPosition({0, 0, i * 1.0f});
      part.AddComponent<BoxCollider>();
    }
    car.AddComponent<kit::traffic::Vehicle>();
    return car;
  }
};

}  // namespace

TEST(Tornado, CatchesACarOnceStopsItsDrivingAndCatchesItAgainAfterTheRelease) {
  TornadoScene s;
  GameObject& car = s.Car({0, 0, 0.5f}, 3);  // already within 1 m: it spins at once
  s.t.Step(1);
  // Three colliders and two calls could give up to six catches; the car must be listed and counted
  // just once.
  s.tornado->CatchCars();
  s.tornado->CatchCars();
  EXPECT_EQ(s.tornado->vehicles.size(), 1u);
  EXPECT_EQ(s.tornado->caught, 1);
  EXPECT_FALSE(car.GetComponent<kit::traffic::Vehicle>()->isDriving);
  // The two waits straddle the end of the spin: 0.2 s before it the car is still held, and 0.2 s
  // after it the car has been let go.
  s.t.StepSeconds(s.tornado->spinDuration - 0.2);
  EXPECT_EQ(s.tornado->vehicles.size(), 1u);  // spinning, not approaching
  s.t.StepSeconds(0.4);
  EXPECT_TRUE(s.tornado->vehicles.empty());
  car.transform().SetPosition({3, 0, 0});
  // The spin leaves the car with some speed, so it is stopped and placed 3 m away to make the
  // second catch start from a known state.
  car.GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
  s.t.Step(1);
  s.tornado->CatchCars();
  // This is a running total that the release does not lower, unlike the list of held vehicles, so
  // a second catch of the same car makes 2.
  EXPECT_EQ(s.tornado->caught, 2);
}

TEST(Tornado, IgnoresABodylessColliderAndLetsGoOfACarThatIsRemovedOrTurnsKinematic) {
  TornadoScene s;
  // It has the right tag and stands right at the tornado, but there is no body to move, so only
  // the two cars may end up in the list.
  GameObject& sign = GameObject::Create("Sign");
  sign.SetTag("TrafficCar");
  sign.AddComponent<BoxCollider>();
  GameObject& removed = s.Car({6, 0, 0});
  GameObject& kinematic = s.Car({-6, 0, 0});
  s.t.Step(1);
  s.tornado->CatchCars();
  EXPECT_EQ(s.tornado->vehicles.size(), 2u);
  // A few steps let the pull get under way, so both cars are lost while the tornado is working on
  // them and not before.
  s.t.Step(5);
  Destroy(removed);
  kinematic.GetComponent<Rigidbody>()->SetIsKinematic(true);
  // Gives the destruction time to take effect and the tornado time to notice both losses. An entry
  // left behind would keep it working on a missing or immovable body.
  s.t.Step(3);
  EXPECT_TRUE(s.tornado->vehicles.empty());
}

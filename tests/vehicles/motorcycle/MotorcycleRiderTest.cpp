// The hero's motorcycle rider in the town: which entry point he takes and how, what refuses a
// mount, and that every way off gives him back whole and leaves the bike parked.
#include <gtest/gtest.h>

#include <functional>

#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/swimming/qvSwimming.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/Ragdoll.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/motorcycle/qvMotorcycleRiderBasic.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Replaces the hook's Interrupt instead of extending it: it counts the call and clears isOnAction
// itself, so the mount sees a hook that has let go.
class ProbeHook : public qvGrapplingHook {
  ENGINE_COMPONENT(ProbeHook, qvGrapplingHook)
 public:
  int interrupts = 0;
  void Interrupt() override {
    ++interrupts;
    isOnAction = false;
  }
};

// Runs in the real town scene with the game's own hero and bike. The members are public because
// the WayOff lambdas reach into the fixture from outside. The engine is declared first, so it is
// destroyed last, after the references into its scene.
class MotorcycleRider : public ::testing::Test {
 public:
  std::unique_ptr<engine::testing::TestEngine> t;
  Ref<RQ_CharacterController> hero;
  Ref<qvMotorcycleRiderBasic> rider;
  Ref<qvThirdPersonController> body;
  Ref<qvShooterMeleeInput> input;
  Ref<qvMotorcycle> bike;
  Ref<qvVehicleGetOnOff> ways;

  void SetUp() override {
    t = std::make_unique<engine::testing::TestEngine>();
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    // The key map and the game are registered before the scene is loaded, and two steps pass
    // before the hero and the bike are looked up.
    content::RegisterGame(t->engine());
    t->engine().LoadSceneNow(2);
    t->Step(2);
    hero = RQ_CharacterController::instance;
    rider = hero->GetComponent<qvMotorcycleRiderBasic>();
    body = hero->GetComponent<qvThirdPersonController>();
    input = hero->GetComponent<qvShooterMeleeInput>();
    bike = RQ_HeroPlayerSkinsHandler::Instance->MotorbikePrefab->GetComponent<qvMotorcycle>();
    ways = bike->GetComponent<qvVehicleGetOnOff>();
    ASSERT_TRUE(rider && body && input && bike && ways && rider->IsAvailable());
  }
  EntryPoint& left() { return ways->entryPoints[0]; }
  EntryPoint& right() { return ways->entryPoints[1]; }
  // Stands the hero at `sqr` squared metres straight out from the left point.
  void StandOut(float sqr) {
    const Transform& p = *left().point;
    // The distance is the root of sqr, so 25 puts him 5 m out, on the side the point faces away
    // from. Body and transform are both moved, so that neither brings the old position back on the
    // next step.
    body->rigidbody->SetPosition(p.position() - p.forward() * std::sqrt(sqr));
    hero->transform().SetPosition(p.position() - p.forward() * std::sqrt(sqr));
  }
  // Down and up get a step each; queued together, the press might never be seen as held in a
  // frame.
  void PressKey(const char* key) {
    Input::QueueKey(key, true);
    t->Step(1);
    Input::QueueKey(key, false);
    t->Step(1);
  }
  // Goes on from the left, about 0.7 m from the point. Reaching the Riding state is not enough, as
  // the engine may still be starting, so the wait asks for both.
  void Mount() {
    StandOut(0.5f);
    t->Step(1);
    PressKey("E");
    ASSERT_TRUE(t->RunUntil([&] { return rider->RiderState() == MotorcycleRidingState::Riding && bike->isEngineOn; }, 400));
  }
  // Everything a mount takes from the hero has to be returned: physics, movement, input and
  // capsule height. Only the left entry point is checked for release, because StandOut puts him
  // there.
  void ExpectGivenBack(const char* way) {
    EXPECT_EQ(rider->RiderState(), MotorcycleRidingState::None) << way;
    EXPECT_FALSE(rider->isOnAction) << way;
    EXPECT_EQ(hero->transform().parentRaw(), nullptr) << way;
    EXPECT_FALSE(body->rigidbody->isKinematic()) << way;
    EXPECT_TRUE(body->rigidbody->useGravity()) << way;
    EXPECT_FALSE(body->lockMovement || body->lockRotation || body->lockSetMoveSpeed) << way;
    EXPECT_FALSE(body->disableCheckGround || body->disableAnimations) << way;
    EXPECT_FALSE(input->lockInput || input->lockMoveInput) << way;
    EXPECT_NEAR(body->capsuleCollider->height(), body->defaultHeight, 1e-4f) << way;
    EXPECT_FALSE(bike->isOnAction || bike->rider) << way;
    EXPECT_FALSE(left().hasTaken) << way;
    EXPECT_TRUE(bike->gameObject().activeInHierarchy()) << way;  // the parked bike is never destroyed
  }
};

TEST_F(MotorcycleRider, NearAndFarByTheSquaredDistanceAndTheFarLift) {
  // 3.9 and 4.1 close in on a limit of 4 squared metres, which is 2 m. The lift is still zero just
  // beyond it and has grown to 0.6 at 5 m.
  struct Row {
    float sqr;
    bool near;
    float lift;
  } rows[] = {{3.9f, true, 0}, {4.1f, false, 0}, {25, false, 0.6f}};
  for (const Row& r : rows) {
    StandOut(r.sqr);
    EntryPoint* p = rider->FindEntryPoint();
    ASSERT_EQ(p, &left()) << r.sqr;
    EXPECT_EQ(p->isNearGetOn, r.near) << r.sqr;
    EXPECT_NEAR(rider->enterDistanceProportion, r.lift, 1e-3f) << r.sqr;
    EXPECT_EQ(p->entryState, EntryState::GetOn);
    // The search also marks the point it picks as GetOn, so the mark is cleared before the next
    // row.
    p->entryState = EntryState::None;
  }
}

TEST_F(MotorcycleRider, APointAt999IsNeverChosenAndTheFirstOfTwoEqualOnesWins) {
  const Vector3 at = hero->transform().position();
  // Both points are 3 m away, so only their order in the list can decide.
  left().point->SetPosition(at + Vector3(3, 0, 0));
  right().point->SetPosition(at + Vector3(-3, 0, 0));
  EXPECT_EQ(rider->FindEntryPoint(), &left());
  // About 31.62 m squares to roughly 999.6, just past the limit, and the right point lies at 1000,
  // so neither may be taken.
  left().point->SetPosition(at + Vector3(std::sqrt(999.0f) + 0.01f, 0, 0));
  right().point->SetPosition(at + Vector3(0, 0, std::sqrt(1000.0f)));
  EXPECT_EQ(rider->FindEntryPoint(), nullptr);
}

TEST_F(MotorcycleRider, NeverFromTheWaterAndTheHookIsInterruptedFirst) {
  auto swim = hero->GetComponent<qvSwimming>();
  ASSERT_TRUE(swim);
  swim->isAvailable = true;
  swim->isOnAction = true;
  EXPECT_FALSE(rider->EnterEntryCondition());
  swim->isOnAction = false;
  auto& hook = hero->gameObject().AddComponent<ProbeHook>();
  hook.isAvailable = hook.isOnAction = true;
  // The controller's own reference is pointed at the probe, so an interrupt sent through it is
  // counted.
  body->kvxGrapplingHook = Ref<qvGrapplingHook>(hook);
  Mount();
  EXPECT_EQ(hook.interrupts, 1);
}

TEST_F(MotorcycleRider, ABlockedExitIgnoresQ) {
  Mount();
  GameObject& wall = GameObject::Create("Wall");
  // The cube spans 1 to 2 m above the left point, where the hero's upper body would have to go,
  // and the step after it brings the collider into play before Q is pressed.
  wall.transform().SetPosition(left().point->position() + Vector3(0, 1.5f, 0));
  wall.AddComponent<BoxCollider>().SetSize({1, 1, 1});
  t->Step(1);
  PressKey("Q");
  t->Step(5);
  EXPECT_EQ(rider->RiderState(), MotorcycleRidingState::Riding);
}

TEST_F(MotorcycleRider, AKnockOffFliesWithTheBikesVelocityAndKeepsTheBike) {
  Mount();
  Input::QueueKey("W", true);
  t->Step(60);
  Input::QueueKey("W", false);
  // Taken just before the hit, since this is the velocity the thrown hero has to inherit.
  const Vector3 v = bike->rb->velocity();
  ASSERT_GT(v.magnitude(), 2);
  kit::chr::DamageRecord hit(20, false);
  hit.activeRagdoll = true;
  kit::chr::ApplyDamage(hero->gameObject(), hit);
  // No step has run since the damage, so the dismount happens inside ApplyDamage and not on the
  // next frame.
  EXPECT_EQ(rider->RiderState(), MotorcycleRidingState::None);
  EXPECT_LT((body->rigidbody->velocity() - v).magnitude(), 0.5f);
  EXPECT_EQ(rider->vcInput.get(), bike->GetComponent<qvMotorcycleInput>().get());
  auto ragdoll = hero->GetComponent<kit::chr::Ragdoll>();
  if (ragdoll) {
    EXPECT_TRUE(ragdoll->isActive);
  }
}

TEST_F(MotorcycleRider, AHardHitAcrossTheBikeThrowsTheRiderAndTheFallenBikeIsStoodUpOnceItRests) {
  Mount();
  // Kept from the ride as the reference: a crash must clear these constraints and standing the
  // bike up must bring back the same ones.
  const RigidbodyConstraints stand = bike->rb->constraints();
  ASSERT_NE(stand, RigidbodyConstraints::None);
  const float mass = bike->rb->mass();
  // Impulse over mass is the change of speed, so dv reads directly in metres per second. The
  // handler is called by hand to give exact values either side of the limit of 7.
  auto contact = [&](const Vector3& dv) {
    Collision c;
    c.impulse = dv * mass;
    bike->OnCollisionEnter(c);
  };
  contact(bike->transform().forward() * -6.9f);
  // 20 is far above that limit but points along the bike's up axis, which must not count as a
  // crash.
  contact(bike->transform().up() * 20);  // a hard landing
  EXPECT_EQ(rider->RiderState(), MotorcycleRidingState::Riding);
  EXPECT_EQ(bike->rb->constraints(), stand);
  contact(bike->transform().forward() * -7.1f);
  EXPECT_EQ(rider->RiderState(), MotorcycleRidingState::None);
  EXPECT_TRUE(bike->isCrashed);
  EXPECT_EQ(bike->rb->constraints(), RigidbodyConstraints::None) << "free to fall";
  auto ragdoll = hero->GetComponent<kit::chr::Ragdoll>();
  if (ragdoll) {
    EXPECT_TRUE(ragdoll->isActive);
  }
  // Tipped onto its side, it comes to rest, is stood up on its stand and parks.
  bike->transform().SetRotation(bike->transform().rotation() * Quaternion::Euler(0, 0, 90));
  t->Step(1);
  EXPECT_LT(bike->transform().up().y, 0.1f);
  t->StepSeconds(8);
  EXPECT_FALSE(bike->isCrashed);
  EXPECT_EQ(bike->rb->constraints(), stand);
  EXPECT_GT(bike->transform().up().y, 0.95f);
  EXPECT_TRUE(bike->rb->isKinematic());
  EXPECT_TRUE(bike->isGrounded) << "parked on its wheels, not in the air";
}

TEST_F(MotorcycleRider, BrokenOffWhileGettingOnTheHeroIsStillGivenBack) {
  StandOut(0.5f);
  t->Step(1);
  PressKey("E");
  // The two steps of the key press are too short for the mount to finish, so the hero is caught
  // halfway, already kinematic.
  ASSERT_EQ(rider->RiderState(), MotorcycleRidingState::Enter);
  EXPECT_TRUE(body->rigidbody->isKinematic());
  rider->ExitByForce(false);  // the hook or soft flying takes over mid-mount
  t->Step(40);
  ExpectGivenBack("mid-mount");
  EXPECT_FALSE(bike->isEngineOn);
}

// One way to end a ride. leave only triggers it; the test does the waiting, because some ways
// finish at once and others play an animation.
struct WayOff {
  const char* name;
  std::function<void(MotorcycleRider&)> leave;
};

class WaysOff : public MotorcycleRider, public ::testing::WithParamInterface<WayOff> {};

TEST_P(WaysOff, EveryWayOffGivesTheHeroBackAndEndsTheRideOnce) {
  Mount();
  int finished = 0;
  // Added after the mount, so it counts only what this dismount raises; a second call would mean
  // the ride was ended twice.
  bike->OnFinishAction.AddListener([&](GameObject*) { ++finished; });
  GetParam().leave(*this);
  t->Step(2);
  ASSERT_TRUE(t->RunUntil([&] { return rider->RiderState() == MotorcycleRidingState::None; }, 300)) << GetParam().name;
  t->Step(2);
  // The knocked-off row leaves the ragdoll active, so it is reset before the hero's body is
  // checked.
  if (auto ragdoll = hero->GetComponent<kit::chr::Ragdoll>()) ragdoll->ResetRagdoll();
  ExpectGivenBack(GetParam().name);
  EXPECT_EQ(finished, 1) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    MotorcycleRider, WaysOff,
    ::testing::Values(
        WayOff{"animated", [](MotorcycleRider& s) { s.PressKey("Q"); }},
        WayOff{"without animation",
               [](MotorcycleRider& s) {
                 s.left().useAnimation = false;
                 s.PressKey("Q");
               }},
        WayOff{"knocked off",
               [](MotorcycleRider& s) {
                 kit::chr::DamageRecord hit(20, false);
                 hit.activeRagdoll = true;
                 kit::chr::ApplyDamage(s.hero->gameObject(), hit);
               }},
        WayOff{"overturned",
               [](MotorcycleRider& s) {
                 // The constraints that hold the bike up are released first. A roll of 170 degrees
                 // puts the up vector at about -0.98, well below the overturn limit of -0.55.
                 s.bike->rb->SetConstraints(RigidbodyConstraints::None);
                 s.bike->transform().SetRotation(Quaternion::Euler(0, 0, 170));
                 s.bike->CheckOverturned();
               }},
        WayOff{"bike destroyed", [](MotorcycleRider& s) { s.bike->SetCurrentHealth(0); }},
        WayOff{"an ability takes over", [](MotorcycleRider& s) { s.rider->ExitByForce(false); }}),
    [](const ::testing::TestParamInfo<WayOff>& i) {
      // Googletest takes only letters, digits and underscores here, so "without animation" becomes
      // "without_animation". Only spaces are replaced, so a new row's name should hold no other
      // punctuation.
      std::string n = i.param.name;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

}  // namespace

// Damage dealers, the dead explosion and the force receiver: falloff, impacts, the throw and the
// recovery, and what a dying car does with its effect and its driver.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_CharacterController.h"
#include "hero/qvHealthController.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"
#include "vehicles/weapons/qvVWDealExplosionDamage.h"
#include "vehicles/weapons/qvVWDealPhysicalDamage.h"
#include "vehicles/weapons/qvVWExternalForceReceiver.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Sums the damage of every call but keeps only the last record's ragdoll flag, so a body hit twice
// shows up as a doubled total.
class Target : public Behaviour, public kit::chr::IDamageReceiver {
  ENGINE_COMPONENT(Target, Behaviour)
 public:
  int taken = 0;
  bool ragdoll = false;
  void TakeDamage(kit::chr::DamageRecord& d) override {
    taken += d.damageValue;
    ragdoll = d.activeRagdoll;
  }
};

// The box is 0.2 wide, so its near face lies 0.1 closer to the origin than the position given.
// Tests that care about exact distance have to add that 0.1.
GameObject& Enemy(const Vector3& at) {
  GameObject& go = GameObject::Create("Enemy");
  go.SetLayer(9);
  go.transform().SetPosition(at);
  go.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
  go.AddComponent<Target>();
  return go;
}

TEST(ExplosionDamage, FallsOffFromTheInnerToTheOuterRadiusAndRagdollsOnlyInTheNearHalf) {
  engine::testing::TestEngine t;
  struct Case {
    float distance;
    int damage;
    bool ragdoll;
  };
  // The damages follow a falloff that is 1 at the inner radius and 0 at 10. At 7.6 that is (10 -
  // 7.6) / 5 = 0.48, hence 48. At 5.05 the damage is almost full but the ragdoll flag is already
  // off.
  const Case cases[] = {{4, 100, true}, {5.05f, 98, false}, {7.6f, 48, false}, {10.2f, 0, false}};
  GameObject& blast = GameObject::Create("Blast");
  auto& deal = blast.AddComponent<qvVWDealExplosionDamage>();
  deal.damage.damageValue = 100;
  deal.damage.activeRagdoll = true;
  std::vector<Target*> targets;
  for (const Case& c : cases) {
    // Adding half the box's width puts the near face, not the centre, at the distance of the case.
    GameObject& e = Enemy({c.distance + 0.1f, 0, 0});
    // Forces do not move a kinematic body, so the second blast meets the targets at the same
    // distances as the first.
    e.AddComponent<Rigidbody>().SetIsKinematic(true);
    targets.push_back(e.GetComponent<Target>().get());
  }
  t.Step();
  deal.ApplyExplosionForce();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    EXPECT_NEAR(targets[i]->taken, cases[i].damage, 1) << cases[i].distance;
    EXPECT_EQ(targets[i]->ragdoll, cases[i].ragdoll) << cases[i].distance;
  }
  EXPECT_FLOAT_EQ(deal.Falloff(4), 1);
  EXPECT_FLOAT_EQ(deal.Falloff(7.5f), 0.5f);
  EXPECT_FLOAT_EQ(deal.Falloff(10), 0);
  // Each body once.
  deal.ApplyExplosionForce();
  // The total would read 200 if the dealer did not remember whom it has already hit.
  EXPECT_NEAR(targets[0]->taken, 100, 1);
}

TEST(PhysicalDamage, ImpactsDealNothingBelowTheMinimumAndCapThePush) {
  struct Case {
    float speed;
    int damage;
  };
  // Of a full damage of 100, speed 7 deals nothing, 10 deals half and 30 deals all of it. Each
  // case gets its own engine and enemy, so neither damage nor velocity carries over.
  for (Case c : {Case{7, 0}, Case{10, 50}, Case{30, 100}}) {
    engine::testing::TestEngine t;
    GameObject& ram = GameObject::Create("Ram");
    auto& deal = ram.AddComponent<qvVWDealPhysicalDamage>();
    deal.damage.damageValue = 100;
    GameObject& enemy = Enemy({0, 0, 3});
    Rigidbody& body = enemy.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    deal.ApplyPhysicalDamage(&enemy, c.speed, {0, 0, 3}, Vector3::forward);
    EXPECT_EQ(enemy.GetComponent<Target>()->taken, c.damage) << c.speed;
    if (c.speed >= 30) {
      // The impact came in at 30 but the body leaves at 20, which shows the cap. No step runs
      // after the call, so this is the velocity the call itself set.
      EXPECT_NEAR(body.velocity().magnitude(), 20, 0.01f);
    }
  }
}

// A car body with a force receiver, kinematic and constrained as a parked car is.
struct Thrown {
  engine::testing::TestEngine t;
  GameObject& car = GameObject::Create("Car");
  Rigidbody& body = car.AddComponent<Rigidbody>();
  qvVWExternalForceReceiver& receiver = car.AddComponent<qvVWExternalForceReceiver>();
  Thrown() {
    car.AddComponent<BoxCollider>().SetSize({2, 1, 4});
    car.transform().SetPosition({0, 5, 0});
    // These three settings are what a finished throw has to give back, so the tests compare
    // against them.
    body.SetMass(1200);
    body.SetIsKinematic(true);
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    t.Step(2);
  }
};

TEST(ForceReceiver, AThrowEndsUprightWithTheBodysOwnSettingsEvenWhenHitAgainInTheRecovery) {
  Thrown f;
  f.receiver.SetExplosionForce(50, 500, {1, 4, 0}, 5, 1, ForceMode::Impulse);
  EXPECT_TRUE(f.receiver.UnderExternalForce());
  EXPECT_FALSE(f.body.isKinematic());
  // This is long enough for the throw itself to end and the recovery to begin. The second blast
  // proves something only in that phase, hence the ASSERT below.
  f.t.StepSeconds(1.6);
  ASSERT_TRUE(f.receiver.UnderResetPositioning());
  // A second blast in the recovery: the settings now are the free ones, not the car's.
  f.receiver.SetExternalForce(50);
  // The second blast starts a full cycle again: 1.6 seconds for the throw and 2.1 for the
  // recovery.
  f.t.StepSeconds(1.6 + 2.1);
  EXPECT_FALSE(f.receiver.UnderExternalForce() || f.receiver.UnderResetPositioning());
  EXPECT_FLOAT_EQ(f.body.mass(), 1200);
  // A receiver that stored the settings anew on the second blast would store the loose body, and
  // the car would never become kinematic again.
  EXPECT_TRUE(f.body.isKinematic());
  EXPECT_EQ(f.body.constraints(), RigidbodyConstraints::FreezeRotation);
  // Upright means no pitch and no roll. The heading is left unchecked because a throw may turn the
  // car.
  EXPECT_NEAR(f.car.transform().eulerAngles().x, 0, 0.01f);
  EXPECT_NEAR(f.car.transform().eulerAngles().z, 0, 0.01f);
}

TEST(ForceReceiver, ASecondForceUnderTheFirstKeepsItsTiming) {
  Thrown f;
  f.receiver.SetExternalForce(50);
  f.t.StepSeconds(1.0);
  f.receiver.SetExternalForce(50);
  // It is now 1.6 seconds after the first force but only 0.6 after the second. Had the second
  // restarted the clock, the car would still be in its throw.
  f.t.StepSeconds(0.6);
  EXPECT_TRUE(f.receiver.UnderResetPositioning());
}

// A drivable car with health and a dead explosion whose effect is a plain template.
struct Dying {
  engine::testing::TestEngine t;
  kit::car::Controller& controller = cartest::MakeCar("Car", {0, 1, 0});
  GameObject& car = controller.gameObject();
  qvHealthController& health = car.AddComponent<qvHealthController>();
  qvVWDeadExplosion& dead = car.AddComponent<qvVWDeadExplosion>();
  GameObject& fx = GameObject::Create("Blast Effect");
  Dying() {
    // The template stays inactive, so the effect under test is the one the explosion produces from
    // it.
    fx.SetActive(false);
    dead.explosionFx = Ref<GameObject>(fx);
    health.maxHealth = 100;
    t.Step(2);
  }
  void Kill(const char* type) {
    // 200 points against a maximum health of 100 kill in a single hit.
    kit::chr::DamageRecord d(200);
    d.damageType = type;
    health.TakeDamage(d);
  }
};

TEST(DeadExplosion, ADestroyedCarLeavesItsEffectBehindAndPushesOnlyForItsDamageType) {
  for (const char* type : {"Explosion", "Fall"}) {
    Dying f;
    Ref<GameObject> car(f.car);
    f.Kill(type);
    ASSERT_TRUE(f.dead.isTriggered);
    // Taken before the step, since the step removes the car and f.dead along with it.
    Ref<GameObject> effect = f.dead.LastEffect();
    // The mass tells whether the push happened: an explosion switches the body to 50, while a fall
    // leaves the car's own mass.
    EXPECT_EQ(f.dead.rb->mass(), std::string(type) == "Explosion" ? 50.0f : cartest::kCarMass) << type;
    f.t.Step();
    EXPECT_FALSE(car) << "a car of the car kit is removed";
    EXPECT_TRUE(effect) << "the effect went with its car";
  }
}

TEST(DeadExplosion, TheHeroSittingInTheCarIsTakenOutBeforeItGoes) {
  Dying f;
  GameObject& hero = GameObject::Create("Hero");
  RQ_CharacterController& controller = hero.AddComponent<RQ_CharacterController>();
  RQ_CharacterController::instance = Ref<RQ_CharacterController>(controller);
  // As a child of the car, the hero would be destroyed together with it unless something detaches
  // it first.
  hero.transform().SetParent(&f.car.transform(), false);
  f.Kill("Explosion");
  f.t.Step(2);
  ASSERT_TRUE(Ref<GameObject>(hero)) << "destroyed with the car";
  EXPECT_EQ(hero.transform().parent(), nullptr);
}

}  // namespace

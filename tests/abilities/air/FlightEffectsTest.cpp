// The melee flyer's locks, the wind round a flying hero and the wings.
#include "FlightFixture.h"
#include "abilities/air/qvAngelWing.h"
#include "abilities/air/qvSoftFlyingWindFxManager.h"
#include "engine/render/ParticleSystem.h"
#include "hero/qvMeleeCombatInput.h"
#include "kits/character/MeleeManager.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace flighttest {
namespace {

using FlightEffects = FlightFixture;

// A hero with a drawn weapon in the right hand and the draw-and-hide component.
struct Armed {
  kit::chr::DrawHideMeleeWeapons* drawHide = nullptr;
  GameObject* weapon = nullptr;
};
// The sword is put in the right hand before the draw-and-hide component is added, so that
// component finds a weapon from the start. The returned pointers do not own the objects.
Armed Arm(Flyer& f) {
  Armed a;
  auto& melee = f.go->AddComponent<kit::chr::MeleeManager>();
  GameObject& sword = GameObject::Create("Sword");
  sword.transform().SetParent(&f.go->transform(), false);
  melee.rightWeapon = Ref<GameObject>(sword);
  a.drawHide = &f.go->AddComponent<kit::chr::DrawHideMeleeWeapons>();
  a.weapon = &sword;
  return a;
}

TEST_F(FlightEffects, ATakeOffThatFailsLeavesTheWeaponsFree) {
  Block({0, -0.5f, 0}, {100, 1, 100});
  hero = MakeFlyer({0, 0, 0});
  Armed a = Arm(hero);
  t->Step(3);
  // Too little stamina for the take-off, so the action has ended within the two frames below and
  // must leave no lock behind.
  motor().currentStamina = 1;
  fly().EnterActionState(true);
  t->Step(2);
  EXPECT_FALSE(fly().isOnAction);
  EXPECT_FALSE(hero.input->lockMeleeInput);
  EXPECT_FALSE(a.drawHide->lockDrawHideInput());
  // The sword must still be out, unlike after a real flight, which leaves it hidden.
  EXPECT_TRUE(a.weapon->activeSelf());
}

// Hidden and locked for the flight, melee locked again each frame whoever unlocks it, and both
// free after landing; the weapon stays put away.
TEST_F(FlightEffects, DuringAFlightMeleeStaysLocked) {
  Block({0, -0.5f, 0}, {100, 1, 100});
  hero = MakeFlyer({0, 10, 0});
  Armed a = Arm(hero);
  t->Step(3);
  fly().EnterActionState(false);
  // Fatal, because without a running flight none of the lock checks below would mean anything.
  ASSERT_TRUE(fly().isOnAction);
  t->Step(1);
  EXPECT_TRUE(a.drawHide->weaponsHidden());
  EXPECT_TRUE(a.drawHide->lockDrawHideInput());
  EXPECT_TRUE(hero.input->lockMeleeInput);
  hero.input->LockMeleeInput(false);  // someone else's unlock
  t->Step(1);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  fly().ExitActionState();
  t->Step(1);
  // One frame after the exit is enough to free both locks, and no lock may be set again by then.
  EXPECT_FALSE(hero.input->lockMeleeInput);
  EXPECT_FALSE(a.drawHide->lockDrawHideInput());
  EXPECT_TRUE(a.drawHide->weaponsHidden());
}

// The wind child with one particle system (no bursts) under the flyer.
qvSoftFlyingWindFxManager& Wind(GameObject& owner, ParticleSystem*& system) {
  GameObject& wind = GameObject::Create("Wind");
  wind.transform().SetParent(&owner.transform(), false);
  GameObject& streaks = GameObject::Create("Streaks");
  streaks.transform().SetParent(&wind.transform(), false);
  system = &streaks.AddComponent<ParticleSystem>();
  // Starts at 0, so a rate read later can only have come from the manager.
  system->emission().rateOverTime = 0;
  streaks.AddComponent<qvParticleEmitter>();
  return wind.AddComponent<qvSoftFlyingWindFxManager>();
}

TEST_F(FlightEffects, TheWindFollowsTheFlightSpeedAndGoesWithTheHero) {
  Block({0, -0.5f, 0}, {100, 1, 100});
  hero = MakeFlyer({0, 10, 0});
  ParticleSystem* system = nullptr;
  qvSoftFlyingWindFxManager& wind = Wind(*hero.go, system);
  // Taken while the object is alive: after it is destroyed the plain reference `wind` must not be
  // used, while the Ref can still be tested and reads as false.
  Ref<GameObject> windObject(wind.gameObject());
  t->Step(3);
  ASSERT_TRUE(wind.windFxEmitter);
  EXPECT_FALSE(system->emission().enabled);  // not flying
  fly().EnterActionState(false);
  // Speed follows 10 + 20 x proportion and rate 50 x proportion, with the proportion capped at 1:
  // 0.5 gives 20 and 25, while 3 gives the same 30 and 50 as 1.
  struct Case {
    float proportion, speed, rate;
  } cases[] = {{0, 10, 0}, {0.5f, 20, 25}, {1, 30, 50}, {3, 30, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proportion);
    fly().speedProportion = c.proportion;
    // Called directly instead of stepping a frame, so the flight itself cannot overwrite the
    // proportion just set.
    wind.Update();
    EXPECT_FLOAT_EQ(system->main().startSpeed.constant(), c.speed);
    EXPECT_EQ(system->emission().enabled, c.rate > 0);
    // At proportion 0 emission is off, and the rate left in the system is not checked.
    if (c.rate > 0) {
      EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), c.rate);
    }
  }
  // Health is brought to 0 first, so the blow is sure to be fatal.
  motor().health().ChangeHealth(0);
  kit::chr::DamageRecord blow(10);
  motor().health().TakeDamage(blow);  // the death callback
  // The wind stops as soon as the blow lands, while the object itself is gone only after the next
  // frame.
  EXPECT_FALSE(system->emission().enabled);
  t->Step(1);
  EXPECT_FALSE(windObject);
}

TEST_F(FlightEffects, WindOnAHeroWithoutFlightOrHealthRemovesItself) {
  GameObject& plain = GameObject::Create("Someone");
  ParticleSystem* system = nullptr;
  // Held as a Ref because the manager is expected to be destroyed within the two steps.
  Ref<qvSoftFlyingWindFxManager> wind(Wind(plain, system));
  t->Step(2);
  EXPECT_FALSE(wind);
}

// A wing with an animator of the three states, each operation fading to its state; without
// an animator nothing happens.
TEST_F(FlightEffects, EachWingOperationFadesToItsState) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorControllerLayer base;
  base.name = "Base Layer";
  // The names must equal the ones the wing fades to. The clips loop, so a state holds until the
  // next operation.
  for (const char* name : {"Null", "SlowFlap", "FastFlap"}) {
    AnimationClip clip;
    clip.name = name;
    clip.length = 1;
    clip.loop = true;
    AnimatorState s;
    s.name = name;
    s.motion = MakeClip(clip);
    base.states.push_back(s);
  }
  controller->layers.push_back(base);
  GameObject& go = GameObject::Create("Wings");
  go.AddComponent<Animator>().SetRuntimeAnimatorController(ControllerPtr(controller));
  qvAngelWing& wing = go.AddComponent<qvAngelWing>();
  GameObject& bare = GameObject::Create("Bare Wings");
  qvAngelWing& noAnimator = bare.AddComponent<qvAngelWing>();
  t->Step(2);
  Animator& a = *go.GetComponent<Animator>();
  // "Null" is the first state but is tried last, so every row fades to a state other than the
  // current one and a real transition can be seen.
  struct Case {
    void (qvAngelWing::*op)();
    const char* state;
  } cases[] = {{&qvAngelWing::FastFlap, "FastFlap"}, {&qvAngelWing::SlowFlap, "SlowFlap"}, {&qvAngelWing::StopFlap, "Null"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    (wing.*c.op)();
    // After one frame the fade must still be under way; twenty more let it finish.
    t->Step(1);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName(c.state));
    t->Step(20);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(c.state));
    (noAnimator.*c.op)();
  }
}

}  // namespace
}  // namespace flighttest

/*
 * Plays the hero's blow from start to finish and checks what it does to the car, the hero and the
 * punch counter. EnableThis starts a blow; after its delay it picks a target by the hero's form,
 * strikes it and holds the hero, and about half a second later it frees him, wrecks the car
 * through InstantiateDummyCar and spends a use. PunchScene supplies the hero, skins handler,
 * traffic and log, and its argument is the number of punches he starts with, 3 by default. The
 * remaining cases remove one link at a time, stop a blow midway or let two overlap.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "minigames/rides/BuffaloController.h"
#include "minigames/rides/FootCollider.h"
#include "shell/SavedKeys.h"
#include "support/PunchScene.h"

using namespace engine;
using punchtest::PunchScene;

namespace {

// Seconds between EnableThis and the strike. The waits below are built around it: the strike falls
// at 0.2 s and the blow finishes at about 0.7 s.
constexpr float kDelay = 0.2f;

// A car counts as driving until it is struck, so this tells whether a blow reached it. The car
// must have its Vehicle, as the result is dereferenced unchecked.
bool Driving(GameObject& car) { return car.GetComponent<kit::traffic::Vehicle>()->isDriving; }

}  // namespace

TEST(FootCollider, HeroBlowKnocksTheTargetAwayHoldsTheHeroThenBlowsItUp) {
  PunchScene s(3);
  GameObject& car = s.Car("Sedan", {0, 0, 3});
  // This handle turns empty when the car is destroyed, which is how the end of the car is seen.
  // The plain reference must not be used after that.
  Ref<GameObject> carRef(car);
  // A kinematic body does not respond to a push, so the strike has to clear this flag before the
  // velocity check below can pass.
  car.GetComponent<Rigidbody>()->SetIsKinematic(true);  // the dash made it so
  s.controller->currentTarget = carRef;
  s.Hand().EnableThis(kDelay);
  EXPECT_TRUE(s.t.log().Contains("Punch started"));

  // The first look is at 0.14 s, before the strike, and the next at 0.24 s, just after it.
  s.t.StepSeconds(kDelay - 0.06);
  EXPECT_TRUE(Driving(car)) << "struck before its delay";
  s.t.StepSeconds(0.1);
  EXPECT_FALSE(Driving(car));
  EXPECT_FALSE(car.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_GT(car.GetComponent<Rigidbody>()->velocity().z, 10) << "pushed away from the hero";
  EXPECT_TRUE(s.HeroHeld());
  EXPECT_FALSE(s.controller->currentTarget);
  // The strike only pushes the car; the explosion belongs to the second stage, once the hold is
  // over.
  EXPECT_EQ(s.Explosions(), 0);

  s.t.StepSeconds(0.5);
  EXPECT_FALSE(s.HeroHeld());
  EXPECT_EQ(s.HeroBody().constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(s.Explosions(), 1);
  EXPECT_FALSE(carRef) << "taken out of traffic";
  EXPECT_EQ(s.traffic->removed(), 1);
  EXPECT_TRUE(s.t.log().Contains("OriginalCarsName = Sedan"));
  // One use is spent, 3 to 2, and the handler's field, the saved value and the text on screen must
  // all agree.
  EXPECT_EQ(s.skins->PunchFollowCounter, 2);
  EXPECT_EQ(SavedKeys::PunchFollowCounter.Get(), 2);
  EXPECT_EQ(s.counterText->text, "2");
  EXPECT_TRUE(s.t.log().Contains("Punch finished"));
}

// A blow into the air still takes the hero's time and a use, and never strikes the car of the
// blow before it (that car, left standing here by its missing wreck record, stays untouched).
TEST(FootCollider, BlowWithoutTargetWaitsAndSpendsButStrikesNothingNotEvenTheLastCar) {
  PunchScene s(1);
  // The last argument leaves out the wreck record, so the first blow strikes this car but cannot
  // replace it, and the car is still there for the second blow.
  GameObject& first = s.Car("No Wreck", {0, 0, 3}, false);
  s.controller->currentTarget = Ref<GameObject>(first);
  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.6);
  ASSERT_TRUE(s.t.log().Contains("InstantiateDummyCar FAILED: TrafficCarSpawner is NULL!"));
  // The single use is gone after the first blow, so the second one starts at 0 and shows that the
  // counter stops there.
  ASSERT_EQ(s.skins->PunchFollowCounter, 0);
  Rigidbody& lastBody = *first.GetComponent<Rigidbody>();
  // A strike clears this flag, so finding it still set at the end proves that the second blow left
  // the body alone.
  lastBody.SetIsKinematic(true);
  // Empties the log so that the counts below cover the second blow only.
  s.t.log().Clear();

  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.1);
  EXPECT_FALSE(s.HeroHeld()) << "nothing struck, nothing to hold him for";
  EXPECT_EQ(s.t.log().Count("Punch finished"), 0);
  s.t.StepSeconds(0.5);
  EXPECT_EQ(s.HeroBody().constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(lastBody.isKinematic()) << "the last punch's body was struck again";
  EXPECT_EQ(s.Explosions(), 0);
  EXPECT_EQ(s.skins->PunchFollowCounter, 0) << "never below 0";
  EXPECT_EQ(s.counterText->text, "0");
  EXPECT_TRUE(s.t.log().Contains("Punch finished"));
  // With nothing struck, the blow must skip InstantiateDummyCar altogether; calling it without a
  // body would log this text.
  EXPECT_EQ(s.t.log().Count("InstantiateDummyCar FAILED: otherRigidbody is NULL!"), 0);
}

TEST(FootCollider, GorillaAttackWithAnEmptySlotStillCompletesAfterHalfASecond) {
  PunchScene s;
  s.skins->GorillaAttackBool = true;
  // The two flags start out different, so the copy made on completion can be seen. It must not
  // have happened at 0.5 s and must have at 0.8 s, on either side of the finish at 0.7 s.
  s.skins->Flying = true;  // copied into MotorbikeBool by the completion
  s.skins->MotorbikeBool = false;
  GameObject& parked = s.Car("Parked", {0, 0, 3});
  // A valid target for the hero's own punch. It must keep driving, since the gorilla's attack
  // takes its car from the UI slot and not from currentTarget.
  s.controller->currentTarget = Ref<GameObject>(parked);  // not the gorilla's
  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.3);
  EXPECT_TRUE(s.t.log().Contains("Punch: GorillaAttackBool is true"));
  EXPECT_FALSE(s.skins->MotorbikeBool);
  s.t.StepSeconds(0.3);
  EXPECT_TRUE(s.skins->MotorbikeBool);
  EXPECT_TRUE(Driving(parked));
  EXPECT_EQ(s.skins->PunchFollowCounter, 3) << "the gorilla's blows spend no punch";
  EXPECT_FALSE(s.t.log().Contains("Punch finished"));
}

TEST(FootCollider, GorillaAttackStrikesTheCarInTheHeroUISlot) {
  PunchScene s;
  s.skins->GorillaAttackBool = true;
  GameObject& car = s.Car("Slot Car", {0, 0, 4});
  Ref<GameObject> carRef(car);
  s.ui->TraficCarPos = Ref<Transform>(car.transform());
  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.1);
  EXPECT_TRUE(s.t.log().Contains("Punch: otherRigidbody obtained for GorillaAttack"));
  EXPECT_FALSE(Driving(car));
  s.t.StepSeconds(0.6);
  EXPECT_FALSE(carRef);
  // The slot must read empty once the car is gone, so the next attack does not find it there.
  EXPECT_FALSE(s.ui->TraficCarPos);
}

// The ridden bull is InstantiatedBuffalo; a gorilla form parked in InstantiatedGorilla is not read.
TEST(FootCollider, BuffaloBlowReadsTheRiddenBuffaloAndGoesOnAsTheHerosBlow) {
  PunchScene s(2);
  s.skins->BuffaloSpawnBool = true;
  GameObject& gorilla = GameObject::Create("Gorilla Form");
  auto& form = gorilla.AddComponent<BuffaloController>();
  form.GorillaBool = true;
  GameObject& gorillaCar = s.Car("Gorilla Car", {6, 0, 0});
  form.SelectedPlayer = Ref<GameObject>(gorillaCar);
  // A decoy: a complete gorilla form with a car of its own. If the buffalo branch read this slot,
  // that car would stop driving.
  s.skins->InstantiatedGorilla = Ref<GameObject>(gorilla);
  GameObject& bull = GameObject::Create("Bull");
  bull.AddComponent<BuffaloController>();
  s.skins->InstantiatedBuffalo = Ref<GameObject>(bull);
  GameObject& target = s.Car("Bull Target", {0, 0, 3});
  s.controller->currentTarget = Ref<GameObject>(target);

  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.7);
  EXPECT_TRUE(s.t.log().Contains("Punch: BuffaloSpawnBool true, entering buffalo logic"));
  EXPECT_TRUE(Driving(gorillaCar));
  // One car is removed while the gorilla's still drives, so it was the bull's target. Unlike the
  // gorilla's blow, this one spends a use, 2 to 1.
  EXPECT_EQ(s.traffic->removed(), 1);
  EXPECT_EQ(s.skins->PunchFollowCounter, 1);
  EXPECT_TRUE(s.t.log().Contains("Punch finished"));
}

TEST(FootCollider, MissingLinksOfTheBlowLogTheirTexts) {
  // Each row breaks one link and names the text expected for it. The lambdas capture nothing, so
  // they convert to plain function pointers, and they get the scene as an argument.
  struct Case {
    const char* name;
    void (*arrange)(PunchScene&);
    const char* text;
  } cases[] = {
      {"no skins handler", [](PunchScene& s) { Destroy(s.skins->gameObject()); },
       "Punch: RQ_HeroPlayerSkinsHandler.Instance is null, aborting punch."},
      {"no hero controller", [](PunchScene& s) { s.skins->_SuperHeroController.reset(); },
       "Punch: _SuperHeroController is null in default branch."},
      {"no buffalo", [](PunchScene& s) { s.skins->BuffaloSpawnBool = true; },
       "Punch: InstantiatedBuffalo is null, aborting buffalo branch."},
      {"buffalo without its component",
       [](PunchScene& s) {
         s.skins->BuffaloSpawnBool = true;
         s.skins->InstantiatedBuffalo = Ref<GameObject>(GameObject::Create("Bare Bull"));
       },
       "Punch: BuffaloController component missing on InstantiatedBuffalo."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each row, because arrange damages it for good.
    PunchScene s;
    c.arrange(s);
    // Lets a Destroy made by arrange take effect before the blow looks for the object.
    s.t.Step();
    s.Hand().EnableThis(kDelay);
    s.t.StepSeconds(kDelay + 0.7);
    EXPECT_TRUE(s.t.log().Contains(c.text)) << s.t.log().Dump();
    // An aborted blow must stop there and not run on to its normal end.
    EXPECT_FALSE(s.t.log().Contains("Punch finished"));
  }
}

TEST(FootCollider, InstantiateDummyCarStopsAtEachMissingLink) {
  struct Case {
    const char* name;
    void (*arrange)(PunchScene&, GameObject& car);
    const char* text;
  } cases[] = {
      {"no body", [](PunchScene&, GameObject& car) { Destroy(*car.GetComponent<Rigidbody>()); },
       "InstantiateDummyCar FAILED: otherRigidbody is NULL!"},
      {"no vehicle", [](PunchScene&, GameObject& car) {
         // The spawner goes too, yet the text must name the vehicle, so the vehicle has to be
         // looked for before the spawner.
         Destroy(*car.GetComponent<kit::traffic::Vehicle>());
         Destroy(*car.GetComponent<TrafficCarSpawner>());
       }, "InstantiateDummyCar FAILED: VehicleComponent is NULL!"},
      {"no spawner", [](PunchScene&, GameObject& car) { Destroy(*car.GetComponent<TrafficCarSpawner>()); },
       "InstantiateDummyCar FAILED: TrafficCarSpawner is NULL!"},
      {"no dummy", [](PunchScene&, GameObject& car) { car.GetComponent<TrafficCarSpawner>()->DummyCar.reset(); },
       "InstantiateDummyCar FAILED: spawner.DummyCar is NULL!"},
      {"no dead explosion",
       [](PunchScene&, GameObject& car) {
         car.GetComponent<TrafficCarSpawner>()->DummyCar = Ref<GameObject>(GameObject::Create("Bare Wreck"));
       },
       "InstantiateDummyCar FAILED: qvVWDeadExplosion is NULL on DummyCar!"},
      {"no explosion effect",
       [](PunchScene&, GameObject& car) {
         car.GetComponent<TrafficCarSpawner>()->DummyCar->GetComponent<com::tarvel::games::qvVWDeadExplosion>()->explosionFx.reset();
       },
       "InstantiateDummyCar FAILED: explosionFx is NULL on DummyCar!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PunchScene s;
    GameObject& car = s.Car("Car", {0, 0, 3});
    c.arrange(s, car);
    s.t.Step();
    // The method is called directly, without a strike to record the body, so the test fills it in.
    // In the row without a body, the field stays unset, which is the condition that row needs.
    if (auto body = car.GetComponent<Rigidbody>()) s.Hand().otherRigidbody = body;
    s.Hand().InstantiateDummyCar();
    EXPECT_TRUE(s.t.log().Contains(c.text)) << s.t.log().Dump();
    // Stopping at a missing link must leave nothing half done: no explosion, and the car not
    // removed from traffic.
    EXPECT_EQ(s.Explosions(), 0);
    EXPECT_EQ(s.traffic->removed(), 0);
  }
}

TEST(FootCollider, AttackParticleAtTheFootForAttackThreeElseAtTheHand) {
  PunchScene s;
  GameObject& spark = GameObject::Create("Spark");
  // The template is inactive, so the search for active objects below passes over it and finds only
  // the spawned copy.
  spark.SetActive(false);
  const Ref<Transform> hand = s.controller->RightHand, foot = s.controller->RightFoot;
  for (int attack = 0; attack <= 4; ++attack) {
    SCOPED_TRACE(attack);
    s.Hand().TrySpawnAttackParticle(Ref<GameObject>(spark), hand, foot, attack);
    auto sparks = FindObjectsOfType<Transform>();
    // Keeps objects whose name begins with "Spark"; rfind with position 0 can match only at the
    // start, so a suffix added to the copy's name does no harm.
    std::erase_if(sparks, [](const Ref<Transform>& t) { return t->gameObject().name().rfind("Spark", 0) != 0; });
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->position(), (attack == 3 ? foot : hand)->position());
    s.t.StepSeconds(1.1);  // gone a second later
    // The handles were taken while the particle was alive and turn empty when it is destroyed, so
    // an empty list means it is gone.
    std::erase_if(sparks, [](const Ref<Transform>& t) { return !t; });
    EXPECT_TRUE(sparks.empty());
  }
  s.Hand().TrySpawnAttackParticle({}, hand, foot, 0);
  EXPECT_TRUE(s.t.log().Contains("TrySpawnAttackParticle: particlePrefab is null."));
  // Attack 3 needs the foot. With none given, the call reports it and does not fall back to the
  // hand.
  s.Hand().TrySpawnAttackParticle(Ref<GameObject>(spark), hand, {}, 3);
  EXPECT_TRUE(s.t.log().Contains("TrySpawnAttackParticle: spawnPoint is null, cannot spawn particle."));
}

// A hero switched off mid-blow (a mount, a skin change) is not left frozen in place.
TEST(FootCollider, BlowStoppedWhileHoldingTheHeroGivesHisConstraintsBack) {
  PunchScene s(3);
  GameObject& car = s.Car("Sedan", {0, 0, 3});
  s.controller->currentTarget = Ref<GameObject>(car);
  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.1);
  ASSERT_TRUE(s.HeroHeld());
  // No step follows before the checks, so the constraints must be given back during the
  // deactivation itself and not on a later frame.
  s.controller->RightHandCollider->SetActive(false);
  EXPECT_FALSE(s.HeroHeld());
  EXPECT_EQ(s.HeroBody().constraints(), RigidbodyConstraints::FreezeRotation);
  // Well past the time the blow would have finished, so an unspent counter shows that its second
  // stage was dropped.
  s.t.StepSeconds(1);
  EXPECT_EQ(s.skins->PunchFollowCounter, 3) << "the stopped blow finished anyway";
}

TEST(FootCollider, EnableControlsInvokeGivesTheHeroBackOrNamesWhatIsMissing) {
  PunchScene s;
  auto motor = s.hero->GetComponent<com::tarvel::games::qvThirdPersonController>();
  auto input = s.hero->GetComponent<com::tarvel::games::qvShooterMeleeInput>();
  motor->SetEnabled(false);
  // Set to the opposite of what is expected, like the two disabled components, so each check below
  // proves a change made by the call.
  motor->freeSpeed.rotateWithCamera = true;
  input->SetEnabled(false);
  s.controller->currentTarget = Ref<GameObject>(s.Car("Car", {0, 0, 3}));
  s.Hand().EnableControlsInvoke();
  EXPECT_TRUE(motor->enabled());
  EXPECT_TRUE(input->enabled());
  EXPECT_FALSE(motor->freeSpeed.rotateWithCamera);
  EXPECT_FALSE(s.controller->currentTarget);

  // The order matters: the missing controller can be reported only while the handler still exists,
  // so the handler is destroyed after this call.
  s.skins->_SuperHeroController.reset();
  s.Hand().EnableControlsInvoke();
  EXPECT_TRUE(s.t.log().Contains("EnableControlsInvoke: _SuperHeroController is null on skins handler."));
  Destroy(s.skins->gameObject());
  s.t.Step();
  s.Hand().EnableControlsInvoke();
  EXPECT_TRUE(s.t.log().Contains("EnableControlsInvoke: RQ_HeroPlayerSkinsHandler.Instance is null."));
}

// A quick kick right after a punch: the later blow, finding no target, must not cost the first
// its explosion.
TEST(FootCollider, OverlappingBlowsEachFinishTheirOwnCar) {
  PunchScene s(5);
  GameObject& car = s.Car("Sedan", {0, 0, 3});
  Ref<GameObject> carRef(car);
  s.controller->currentTarget = carRef;
  s.Hand().EnableThis(0.2f);
  s.t.StepSeconds(0.1);
  s.Hand().EnableThis(0.2f);
  // The blows strike at 0.2 s and 0.3 s, so the second falls within the first one's hold, after
  // the first has cleared the target. If both shared one record of the struck body, the second
  // would wipe it before the explosion at 0.7 s.
  s.t.StepSeconds(1.2);
  EXPECT_EQ(s.Explosions(), 1);
  EXPECT_FALSE(carRef);
  // Both blows spend a use, 5 to 3, though only one hit anything.
  EXPECT_EQ(s.skins->PunchFollowCounter, 3);
}

TEST(FootCollider, HandlerGoneWhileTheBlowHoldsTheHeroStillFreesHim) {
  PunchScene s;
  GameObject& car = s.Car("Sedan", {0, 0, 3});
  s.controller->currentTarget = Ref<GameObject>(car);
  s.Hand().EnableThis(kDelay);
  s.t.StepSeconds(kDelay + 0.1);
  ASSERT_TRUE(s.HeroHeld());
  // The handler disappears between the strike and the release, so freeing the hero must not depend
  // on reaching him through it.
  Destroy(s.skins->gameObject());
  s.t.StepSeconds(0.6);
  EXPECT_FALSE(s.HeroHeld());
  // The finishing stage also has to cope with the lost handler without throwing.
  EXPECT_EQ(s.t.log().Count(LogLevel::Exception), 0) << s.t.log().Dump();
}

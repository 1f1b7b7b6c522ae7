/*
 * Drives the hero's dash punch from start to finish and checks the flags, bodies and log lines it
 * leaves behind. A test usually places cars in a PunchScene, puts one in currentTarget and calls
 * PunchBoolFollow, which starts the dash and raises PunchAttackBool. A contact with the target
 * then plays the next combo step, and DisableHandAndFootCollider or CancelPunchVehicle ends the
 * attack. ChekMovmentDelay arms a separate repeating check that cancels a dash making no progress.
 * The target must be set before PunchBoolFollow, because without one nothing starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "support/PunchScene.h"

using namespace engine;
using punchtest::PunchScene;

namespace {

// Hands the car's own box straight to the controller, so a test chooses the moment of contact and
// does not depend on physics bringing the two bodies together.
void Contact(PunchScene& s, GameObject& car) { s.controller->PunchDashContact(*car.GetComponent<BoxCollider>()); }

}  // namespace

TEST(PunchFollow, WithoutTargetNothingStarts) {
  PunchScene s;
  s.controller->PunchBoolFollow();
  EXPECT_FALSE(s.controller->PunchAttackBool);
  EXPECT_FALSE(s.controller->attackbool);
  EXPECT_FALSE(s.controller->VehicleFocus);
}

TEST(PunchFollow, DashRunsAtTheTargetAndStopsSmashingInTheLastFourMetres) {
  PunchScene s;
  GameObject& car = s.Car("Target", {0, 0, 12});
  // The car starts non-kinematic, so finding it kinematic below proves that starting the dash
  // froze it.
  car.GetComponent<Rigidbody>()->SetIsKinematic(false);
  s.controller->currentTarget = Ref<GameObject>(car);
  s.controller->PunchBoolFollow();
  EXPECT_TRUE(s.controller->PunchAttackBool);
  EXPECT_TRUE(s.controller->attackbool);
  EXPECT_TRUE(s.controller->VehicleFocus);
  EXPECT_TRUE(car.GetComponent<Rigidbody>()->isKinematic());
  s.t.Step(3);
  EXPECT_NEAR(s.HeroBody().velocity().magnitude(), 25, 1);
  EXPECT_GT(s.HeroBody().velocity().z, 20);
  EXPECT_FALSE(s.hero->GetComponent<com::tarvel::games::qvThirdPersonController>()->enabled());
  EXPECT_TRUE(s.controller->attackbool) << "still far: contacts on the way smash";
  // The car starts 12 m away. Waiting for a gap under 3.9 m puts the check clearly inside the
  // four-metre limit, and the extra step lets the controller react to that distance before
  // attackbool is read.
  ASSERT_TRUE(s.t.RunUntil([&] { return (car.transform().position() - s.hero->transform().position()).magnitude() < 3.9f; }, 50));
  s.t.Step();
  EXPECT_FALSE(s.controller->attackbool);
}

// Each contact plays the next step, whose hit delay reaches the hand's blow; the fifth starts over.
TEST(PunchFollow, FiveDashesCycleTheComboEachArmingTheHandWithItsDelay) {
  PunchScene s(10);
  const struct {
    const char* state;
    float delay;
  } steps[] = {{"PushBackPunch", 0.56f}, {"PushUpPunch", 0.66f}, {"PushBackKick", 0.195f},
               {"PushupKick", 0.45f}, {"PushBackPunch", 0.56f}};
  int n = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(n);
    // A car that has been struck stops driving, so each pass needs a new one for the isDriving
    // checks to mean anything.
    GameObject& car = s.Car(("Car " + std::to_string(n++)).c_str(), {0, 0, 2});
    s.controller->currentTarget = Ref<GameObject>(car);
    s.controller->PunchBoolFollow();
    // Cleared after the dash starts, so the counts below cover this contact only and not the
    // previous passes.
    s.t.log().Clear();
    Contact(s, car);
    // std::to_string prints a float with six decimals, so the first row looks for "PushBackPunch:
    // Time: 0.560000". A change to the number format in the log breaks this match.
    EXPECT_EQ(s.t.log().Count(std::string(step.state) + ": Time: " + std::to_string(step.delay)), 1)
        << s.t.log().Dump();
    EXPECT_TRUE(s.t.log().Contains("Punch started"));
    EXPECT_FALSE(s.controller->attackbool);
    EXPECT_EQ(s.HeroBody().velocity(), Vector3::zero);
    // The blow is bracketed 0.05 s either side of its delay: for 0.56 s the car must still drive
    // at 0.51 s and have stopped by 0.61 s.
    s.t.StepSeconds(step.delay - 0.05);
    EXPECT_TRUE(car.GetComponent<kit::traffic::Vehicle>()->isDriving) << "struck before its delay";
    s.t.StepSeconds(0.1);
    EXPECT_FALSE(car.GetComponent<kit::traffic::Vehicle>()->isDriving);
    s.t.StepSeconds(0.6);
    EXPECT_TRUE(s.t.log().Contains("Punch finished"));
    // Ends the attack by hand, so the next pass starts a new dash with PunchAttackBool down.
    s.controller->DisableHandAndFootCollider();
    EXPECT_FALSE(s.controller->PunchAttackBool);
  }
  // The fifth contact plays the first state again, yet the counter reads 5: it keeps counting and
  // does not wrap at four.
  EXPECT_EQ(s.skins->PunchFollowCounter, 5);
}

TEST(PunchFollow, ContactWithAnotherCarDoesNotStartTheCombo) {
  PunchScene s;
  GameObject& target = s.Car("Target", {0, 0, 8});
  GameObject& other = s.Car("Other", {3, 0, 2});
  s.controller->currentTarget = Ref<GameObject>(target);
  s.controller->PunchBoolFollow();
  Contact(s, other);
  EXPECT_EQ(s.controller->index, 0);
  EXPECT_FALSE(s.t.log().Contains("Punch started"));
}

TEST(PunchFollow, EndOfTheAttackGivesTheHeroAndTheButtonsBack) {
  PunchScene s;
  GameObject& car = s.Car("Target", {0, 0, 2});
  s.controller->currentTarget = Ref<GameObject>(car);
  s.controller->PunchBoolFollow();
  s.t.Step();
  Contact(s, car);
  // Both hit boxes are switched on by hand, so the check at the end shows that
  // DisableHandAndFootCollider turns off the hand and the foot, whichever the combo step had
  // armed.
  for (const Ref<GameObject>* hit : {&s.controller->RightHandCollider, &s.controller->RightFootCollider})
    (*hit)->GetComponent<BoxCollider>()->SetEnabled(true);
  s.controller->DisableHandAndFootCollider();
  EXPECT_FALSE(s.controller->PunchAttackBool);
  EXPECT_FALSE(s.controller->VehicleFocus);
  auto motor = s.hero->GetComponent<com::tarvel::games::qvThirdPersonController>();
  EXPECT_TRUE(motor->enabled());
  EXPECT_FALSE(motor->freeSpeed.rotateWithCamera);
  for (const Ref<GameObject>* hit : {&s.controller->RightHandCollider, &s.controller->RightFootCollider})
    EXPECT_FALSE((*hit)->GetComponent<BoxCollider>()->enabled());
}

TEST(PunchFollow, CancelAbandonsTheDashAndFreesTheTarget) {
  PunchScene s;
  GameObject& car = s.Car("Target", {0, 0, 12});
  s.controller->currentTarget = Ref<GameObject>(car);
  s.controller->PunchBoolFollow();
  // Arms the repeating CheckPlayerMovement call. Without it the last expectation would pass even
  // if the cancel left the watchdog running.
  s.controller->ChekMovmentDelay();
  s.t.Step(3);
  s.controller->CancelPunchVehicle();
  EXPECT_FALSE(s.controller->PunchAttackBool);
  EXPECT_FALSE(s.controller->attackbool);
  EXPECT_FALSE(s.controller->currentTarget);
  EXPECT_FALSE(car.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(s.hero->GetComponent<com::tarvel::games::qvThirdPersonController>()->enabled());
  EXPECT_TRUE(s.controller->isMovementStopped);
  EXPECT_FALSE(s.controller->IsInvoking("CheckPlayerMovement"));
}

// A wall between the hero and the car: the dash goes nowhere and one watchdog period ends it.
TEST(PunchFollow, WallBlockedDashIsCancelledByTheWatchdog) {
  PunchScene s;
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetSize({10, 4, 0.5f});
  // The wall is 0.5 thick and centred at z 0.6, so it spans 0.35 to 0.85. A hero still below z 0.5
  // at the end has not come through it.
  wall.transform().SetPosition({0, 2, 0.6f});
  GameObject& car = s.Car("Behind The Wall", {0, 0, 8});
  s.controller->currentTarget = Ref<GameObject>(car);
  s.controller->PunchBoolFollow();
  s.controller->ChekMovmentDelay();
  s.t.StepSeconds(2.1);
  const bool stoppedAtFirstTick = !s.controller->PunchAttackBool;
  if (!stoppedAtFirstTick) s.t.StepSeconds(2);  // it crept to the wall during the first period
  EXPECT_FALSE(s.controller->PunchAttackBool);
  EXPECT_TRUE(s.t.log().Contains("Player movement stopped due to inactivity."));
  EXPECT_FALSE(s.controller->IsInvoking("CheckPlayerMovement"));
  EXPECT_LT(s.hero->transform().position().z, 0.5f);
}

TEST(PunchFollow, WatchdogLeavesAMovingDashAlone) {
  PunchScene s;
  // At about 25 m/s the dash covers roughly 103 m in 4.1 s, so a car 200 m away cannot be reached
  // and only the watchdog could end the attack.
  GameObject& car = s.Car("Far", {0, 0, 200});
  s.controller->currentTarget = Ref<GameObject>(car);
  s.controller->PunchBoolFollow();
  s.controller->ChekMovmentDelay();
  s.t.StepSeconds(4.1);
  EXPECT_TRUE(s.controller->PunchAttackBool);
  // The watchdog's period is 2 s, so 4.1 s holds exactly two ticks, at 2 s and 4 s.
  EXPECT_EQ(s.t.log().Count("Player CheckPlayerMovement Inovke Working."), 2);
  EXPECT_TRUE(s.controller->IsInvoking("CheckPlayerMovement"));
}

// The car's other colliders (its door trigger) touch right after its body: still one step.
TEST(PunchFollow, OneDashPlaysOneStepHoweverManyOfTheCarsCollidersTouch) {
  PunchScene s;
  GameObject& car = s.Car("Target", {0, 0, 2});
  GameObject& door = GameObject::Create("Door");
  door.transform().SetParent(&car.transform(), false);
  // The door is a child object with its own collider, so its contact arrives for a different game
  // object than currentTarget although it belongs to the same car.
  BoxCollider& doorBox = door.AddComponent<BoxCollider>();
  doorBox.SetIsTrigger(true);
  s.controller->currentTarget = Ref<GameObject>(car);
  s.controller->PunchBoolFollow();
  Contact(s, car);
  s.controller->PunchDashContact(doorBox);
  EXPECT_EQ(s.controller->index, 1);
  EXPECT_EQ(s.t.log().Count("Punch started"), 1);
  s.t.Step(3);
  EXPECT_NEAR(s.HeroBody().velocity().z, 0, 0.01) << "the dash ran on after the contact";
}

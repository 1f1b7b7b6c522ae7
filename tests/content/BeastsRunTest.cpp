// The gorilla and the bull played in the boy's town through the controls only: a walk out to the
// parked animal, its offer's watch button, a walk back to the traffic, the gorilla's SMASH at a
// car's door or the bull's charge into a car, and the animal's exit. With HEROTOWN_RECORD=1 each
// run writes what it fed as its shipped script under content/input/.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/traffic/Traffic.h"
#include "minigames/rides/BuffaloController.h"
#include "support/Autopilot.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;

// Steers the animals with an autopilot that presses keys, taps buttons and walks to points, and
// reads the skins handler, the traffic and the log to see what came of it. The current body is
// looked up again at each use, because taking or leaving the gorilla swaps the selected player.
// Two tests play live and can record what they fed; the third replays the recorded scripts and
// checks the same blow and exit.
Transform* Body() {
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  return s && s->SelectedPlayer ? &s->SelectedPlayer->transform() : nullptr;
}

// An object that is not found gives the origin, so a missing marker shows up as a walk to the
// wrong place.
Vector3 PlaceOf(const char* name) {
  Ref<GameObject> o = GameObject::Find(name);
  return o ? o->transform().position() : Vector3::zero;
}

std::string At(const Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The log lines that start with `start`.
int Count(testsupport::ShippedRun& run, const std::string& start) {
  int n = 0;
  // rfind from position 0 can match only at the very start, so a line with the text further in
  // adds nothing.
  for (const LogEntry& e : run.log().entries()) n += e.text.rfind(start, 0) == 0;
  return n;
}

// Sprints through `points` in turn; false (with where it stuck) when one is not reached.
::testing::AssertionResult Walk(testsupport::Autopilot& pilot, std::initializer_list<Vector3> points, double seconds) {
  // Sprint is held over the whole route and let go on both ways out, so it does not leak into the
  // next step of a test. `seconds` is the limit for each point, not for the route.
  pilot.Key("LeftShift", true);
  for (const Vector3& p : points)
    if (!pilot.GoTo([p] { return p; }, Body, 1.5f, seconds)) {
      pilot.Key("LeftShift", false);
      return ::testing::AssertionFailure() << "stuck at " << At(Body()->position()) << " on the way to " << At(p);
    }
  pilot.Key("LeftShift", false);
  return ::testing::AssertionSuccess();
}

// Whether the car still drives in traffic (a wrecked one is taken out of it).
bool InTraffic(kit::traffic::System& traffic, const Ref<GameObject>& car) {
  // Compares object identity, not names. An empty reference, as after the car is destroyed, counts
  // as not in traffic.
  for (const auto& v : traffic.vehicles())
    if (v && car && &v->gameObject() == car.get()) return true;
  return false;
}

// The nearest traffic car within 60 m standing (or nearly) still: at a junction, or held by the
// gap it keeps to what is ahead.
Ref<GameObject> StandingCar(kit::traffic::System& traffic) {
  Ref<GameObject> best;
  // Starts at the limit and shrinks with each closer car, so one pass enforces both the range and
  // the choice.
  float nearest = 60;
  for (const auto& v : traffic.vehicles())
    if (v && v->gameObject().activeInHierarchy() && v->speed() < 1) {
      const float d = (v->transform().position() - Body()->position()).magnitude();
      if (d < nearest) nearest = d, best = Ref<GameObject>(v->gameObject());
    }
  return best;
}

// Walks up to a standing car's door until the door's trigger names that car as the one to hit.
Ref<GameObject> WalkToACarsDoor(testsupport::Autopilot& pilot, kit::traffic::System& traffic, RQ_HeroUIManager& ui,
                                double seconds) {
  Ref<GameObject> car;
  // Works in half-second slices, so the choice of car is looked at again all the time: 40 seconds
  // give up to 80 rounds.
  for (double waited = 0; waited < seconds; waited += 0.5) {
    auto vehicle = car ? car->GetComponent<kit::traffic::Vehicle>() : Ref<kit::traffic::Vehicle>();
    // A car is chosen below speed 1 and dropped above 1, or once it has lost its Vehicle
    // component.
    if (!vehicle || vehicle->speed() > 1) car = StandingCar(traffic);
    if (!car) {
      pilot.StepSeconds(0.5);
      continue;
    }
    // The target is 2.4 to the car's right and is worked out from where the car is now. If the car
    // is destroyed on the way, the body's own position stands in for it. Whether the walk arrived
    // is ignored, as the trigger decides below.
    pilot.GoTo([&] { return car ? car->transform().position() + car->transform().right() * 2.4f : Body()->position(); },
               Body, 0.8f, 0.5);
    if (car && ui.TraficCarPos.get() == &car->transform()) return car;
  }
  // Time ran out; callers must check for an empty reference.
  return {};
}

const char* const kGorillaHeader =
    "# The gorilla: played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --data-dir <fresh folder> --input content/input/gorilla_attack.txt --seconds 140\n"
    "# The hero sprints west along the jungle road to the parked gorilla (-430, 80), WATCH VIDEO on\n"
    "# its offer makes him the gorilla, who stands until he beats his chest (\"Yell\"), then sprints\n"
    "# back to the town's edge and up to the door of a car standing in the traffic. SMASH (T) throws\n"
    "# the car and blows it up (\"Punch: otherRigidbody obtained for GorillaAttack\",\n"
    "# \"OriginalCarsName = ...\"); EXIT GORILLA gives the hero back where the gorilla stood.\n"
    "# Recorded by frame (1280 x 720).";

TEST(BeastsRun, GorillaTakenAtItsMarkerSmashesACarAtItsDoorAndIsLeft) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  auto ui = RQ_HeroUIManager::instance;
  ASSERT_TRUE(s && ui && s->TrafficComponenet);
  // Kept now because SelectedPlayer becomes the gorilla; the exit must give back this same object.
  Ref<GameObject> hero = s->SelectedPlayer;
  pilot.StepSeconds(1);
  ASSERT_TRUE(Walk(pilot, {{-180, 0, 80}, PlaceOf("Parked Gorilla")}, 60));
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->GorillaRewardPannel->activeInHierarchy(); }, 2));
  pilot.Tap("AcceptOffer");
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->GorillaSpawnBool; }, 2));
  ASSERT_EQ(s->SelectedPlayer->name(), "Gorilla");

  // Standing still, he beats his chest: the animal form's states are the gorilla body's own.
  auto animator = s->SelectedPlayer->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  // No key is pressed while waiting, as the state comes from standing still.
  ASSERT_TRUE(pilot.WaitUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Yell"); }, 4));
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->GorillaCanvas->activeInHierarchy(); }, 2));

  ASSERT_TRUE(Walk(pilot, {{-180, 0, 80}}, 60));
  // WalkToACarsDoor does not press sprint itself, so it is held around the call.
  pilot.Key("LeftShift", true);
  Ref<GameObject> car = WalkToACarsDoor(pilot, *s->TrafficComponenet, *ui, 40);
  pilot.Key("LeftShift", false);
  ASSERT_TRUE(car) << "no car's door reached; at " << At(Body()->position());
  // Name and place are read before the blow, since the car may no longer exist afterwards.
  const std::string name = car->name();
  const Vector3 stood = car->transform().position();

  // SMASH by its key: B, the hero's power on the same screen, would take the press first.
  pilot.Key("T", true);
  // The attack flag must come on within these two steps, as it is checked right after the key is
  // let go.
  pilot.Step(2);
  pilot.Key("T", false);
  EXPECT_TRUE(s->GorillaAttackBool);
  // The name ties the blow to the car walked up to, not just to some car.
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains("OriginalCarsName = " + name); }, 2));
  EXPECT_TRUE(run.log().Contains("Punch: otherRigidbody obtained for GorillaAttack"));
  EXPECT_FALSE(InTraffic(*s->TrafficComponenet, car)) << "out of traffic";
  // The car may already be gone, and then there is no distance to measure.
  if (car) {
    EXPECT_GT((car->transform().position() - stood).magnitude(), 1) << "thrown";
  }
  EXPECT_FALSE(s->GorillaAttackBool) << "AttackComplete";
  EXPECT_FALSE(ui->TraficCarPos);
  // The hand and foot boxes must be off again after the blow, or they could go on hitting things.
  for (const Ref<GameObject>& hit : {s->_SuperHeroController->RightHandCollider, s->_SuperHeroController->RightFootCollider})
    if (auto box = hit->GetComponent<BoxCollider>()) {
      EXPECT_FALSE(box->enabled()) << hit->name();
    }
  pilot.StepSeconds(1);

  // Read before the exit, after which Body() is the hero and no longer the gorilla.
  const Vector3 gorillaAt = Body()->position();
  pilot.Tap("ExitCreature");
  pilot.Step(3);
  EXPECT_FALSE(s->GorillaSpawnBool);
  EXPECT_EQ(s->SelectedPlayer.get(), hero.get());
  EXPECT_TRUE(hero->activeInHierarchy());
  EXPECT_LT((hero->transform().position() - gorillaAt).magnitude(), 1.0f);
  for (const LogEntry& e : run.log().entries()) {
    EXPECT_EQ(e.text.find("Animator 'Gorilla'"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("FAILED"), std::string::npos) << e.text;
  }
  // Comes last so that a recording holds the whole run, the exit included.
  EXPECT_TRUE(pilot.RecordIfAsked("gorilla_attack.txt", kGorillaHeader));
}

const char* const kBullHeader =
    "# The bull: played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --data-dir <fresh folder> --input content/input/bull_charge.txt --seconds 110\n"
    "# The hero sprints west along the coast road onto the off-road ground to the parked bull\n"
    "# (-400, -25), WATCH VIDEO on its offer puts him on the bull, who is ridden back east and\n"
    "# charged at full stick into a car standing in the traffic: \"RunAttack\", the car out of\n"
    "# traffic and its wreck thrown (\"Original car: ...\"), blown up a second later. EXIT BULL\n"
    "# gives the hero back on foot. Recorded by frame (1280 x 720).";

TEST(BeastsRun, BullTakenAtItsMarkerChargesACarFromADistanceAndIsLeft) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->TrafficComponenet);
  pilot.StepSeconds(1);
  // Each of the four points has its own 60 seconds.
  ASSERT_TRUE(Walk(pilot, {{-120, 0, -80}, {-320, 0, -80}, {-340, 0, -40}, PlaceOf("Parked Bull")}, 60));
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->BuffaloRewardPannel->activeInHierarchy(); }, 2));
  pilot.Tap("AcceptOffer");
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->BuffaloSpawnBool; }, 2));
  auto bull = s->InstantiatedBuffalo ? s->InstantiatedBuffalo->GetComponent<BuffaloController>() : Ref<BuffaloController>();
  ASSERT_TRUE(bull);
  auto animator = bull->BuffaloAnimator;
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->BuffaloCanvas->activeInHierarchy(); }, 3));

  // Back along the coast road; the first car seen within 40 m is run at with the stick full
  // over, from wherever it is: the horns' zone meets its body.
  const Vector3 way[] = {{-340, 0, -40}, {-320, 0, -80}, {-120, 0, -80}};
  std::size_t next = 0;
  Ref<GameObject> car;
  // Distance at which the present car was picked, set only when a new one is chosen.
  double from = 0;
  std::size_t cars = 0;
  bool runAttack = false;
  pilot.Key("LeftShift", true);
  // Slices of 0.1 s, ended by the first car the bull holds or after 120 s.
  for (double waited = 0; waited < 120 && bull->heldVehicles.empty(); waited += 0.1) {
    // Picks again when the car is gone or has lost its Vehicle component.
    if (!car || !car->GetComponent<kit::traffic::Vehicle>()) {
      car = {};
      float nearest = 40;
      for (const auto& v : s->TrafficComponenet->vehicles())
        if (v && v->gameObject().activeInHierarchy()) {
          const float d = (v->transform().position() - Body()->position()).magnitude();
          if (d < nearest) nearest = d, car = Ref<GameObject>(v->gameObject());
        }
      if (car) from = nearest;
    }
    // Counted before this slice moves anything, so when a charge ends the loop it still holds the
    // number from just before the hit: 12 here and 11 after would pass.
    cars = s->TrafficComponenet->vehicles().size();
    if (car) {
      // An arrival radius of 0 keeps the run from ending short of the car.
      pilot.GoTo([&] { return car ? car->transform().position() : Body()->position(); }, Body, 0, 0.1);
    } else if (next < std::size(way)) {
      // False here only means not there yet; the same point is tried again in the next slice.
      if (pilot.GoTo([&] { return way[next]; }, Body, 1.5f, 0.1)) ++next;
    } else {
      pilot.StepSeconds(0.1);
    }
    runAttack = runAttack || animator->GetCurrentAnimatorStateInfo(0).IsName("RunAttack");
  }
  pilot.Release();
  pilot.Key("LeftShift", false);
  ASSERT_FALSE(bull->heldVehicles.empty()) << "no charge; at " << At(Body()->position());
  EXPECT_GT(from, 10) << "charged from a distance";
  // The state may begin just after the loop has stopped or be over by then, so a sighting in
  // either place counts.
  EXPECT_TRUE(pilot.WaitUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("RunAttack"); }, 0.2) ||
              runAttack);
  EXPECT_LT(s->TrafficComponenet->vehicles().size(), cars) << "out of traffic";
  EXPECT_EQ(Count(run, "Original car: "), 1) << "the first car charged";
  // The reference turns empty when the wreck is destroyed, which the checks below rely on.
  Ref<GameObject> dummy = bull->heldVehicles.front();
  const Vector3 thrownFrom = dummy->transform().position();
  // The wreck must still exist after 0.5 s and be gone after 0.5 + 0.7 = 1.2 s, which brackets the
  // blast.
  pilot.StepSeconds(0.5);
  ASSERT_TRUE(dummy);
  EXPECT_GT((dummy->transform().position() - thrownFrom).magnitude(), 1) << "flying";
  pilot.StepSeconds(0.7);
  EXPECT_FALSE(dummy) << "exploded and gone";
  EXPECT_TRUE(bull->heldVehicles.empty());

  pilot.Tap("ExitCreature");
  pilot.Step(3);
  EXPECT_FALSE(s->BuffaloSpawnBool);
  EXPECT_TRUE(s->SelectedPlayer->activeInHierarchy());
  EXPECT_FALSE(s->InstantiatedBuffalo);
  for (const LogEntry& e : run.log().entries()) {
    // The quote is left open so that any animator whose name begins with Bull is caught.
    EXPECT_EQ(e.text.find("Animator 'Bull"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("FAILED"), std::string::npos) << e.text;
  }
  EXPECT_TRUE(pilot.RecordIfAsked("bull_charge.txt", kBullHeader));
}

// The shipped scripts play the same runs.
TEST(BeastsRun, TheShippedScriptsLandTheAnimalsBlowOnACarAndLeaveTheAnimal) {
  struct Script {
    const char* file;
    int seconds;
    // A pointer to member, so one loop body can watch the gorilla's flag or the bull's.
    bool RQ_HeroPlayerSkinsHandler::*active;
    const char* blow;  // the start of the line the blow logs once
  };
  for (const Script& script : {Script{"gorilla_attack.txt", 110, &RQ_HeroPlayerSkinsHandler::GorillaSpawnBool,
                                      "OriginalCarsName = "},
                               Script{"bull_charge.txt", 110, &RQ_HeroPlayerSkinsHandler::BuffaloSpawnBool,
                                      "Original car: "}}) {
    SCOPED_TRACE(script.file);
    testsupport::ShippedRun run;
    run.Load();
    ASSERT_EQ(run.Play(script.file), 0);
    auto s = RQ_HeroPlayerSkinsHandler::Instance;
    bool taken = false;
    // 110 * 50 = 5500 steps. The flag is latched because it must be off again at the end.
    run.Step(script.seconds * 50, [&] { taken = taken || (*s).*script.active; });
    EXPECT_TRUE(taken);
    EXPECT_EQ(Count(run, script.blow), 1);
    EXPECT_FALSE((*s).*script.active);
    EXPECT_TRUE(s->SelectedPlayer->activeInHierarchy());
    // The gorilla replaces the selected player, so another name shows the hero is back.
    EXPECT_NE(s->SelectedPlayer->name(), "Gorilla");
  }
}

}  // namespace

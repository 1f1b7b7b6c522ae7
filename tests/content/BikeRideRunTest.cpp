// The long motorcycle ride in the boy's town, through the controls only: the hero walks from
// "Player Start" to the parked motorcycle, gets on with E, rides the lanes 200 m and more round
// a corner with a boost, a jump and a handbrake skid, stops and gets off with Q. With
// HEROTOWN_RECORD=1 the live run writes content/input/bike_ride.txt; the replay plays it back
// twice and finds the bike and the hero in the same place to the millimetre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonController.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"

namespace {

using namespace engine;
using namespace com::tarvel::games;
using testsupport::At;
using testsupport::Hero;

constexpr double kRunSeconds = 45;

Ref<qvMotorcycle> TownBike() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->MotorbikePrefab ? skins->MotorbikePrefab->GetComponent<qvMotorcycle>() : Ref<qvMotorcycle>();
}

Ref<qvMotorcycleRider> HeroRider() {
  auto hero = RQ_CharacterController::instance;
  return hero ? hero->GetComponent<qvMotorcycleRider>() : Ref<qvMotorcycleRider>();
}

bool HeroOnHisFeet() {
  auto hero = RQ_CharacterController::instance;
  auto body = hero ? hero->GetComponent<qvThirdPersonController>() : Ref<qvThirdPersonController>();
  return body && !hero->transform().parentRaw() && !body->rigidbody->isKinematic() && !body->lockMovement;
}

float Heading(const Transform& t) { return std::atan2(t.forward().x, t.forward().z) * 57.2958f; }

// What a ride did, watched frame by frame.
struct Watch {
  Vector3 last;
  bool started = false;
  float ridden = 0;       // metres on the ground while riding
  float firstHeading = 0, mostTurned = 0;
  bool boosted = false, jumped = false, skidded = false;
  std::vector<MotorcycleRidingState> states;
  MotorcycleRidingState state = MotorcycleRidingState::None;

  void Frame(qvMotorcycle& bike, qvMotorcycleRider& rider) {
    if (rider.RiderState() != state) states.push_back(state = rider.RiderState());
    if (state != MotorcycleRidingState::Riding) return;
    const Vector3 p = bike.transform().position();
    if (!started) {
      started = true;
      firstHeading = Heading(bike.transform());
    } else {
      ridden += Vector3(p.x - last.x, 0, p.z - last.z).magnitude();
    }
    last = p;
    mostTurned = std::max(mostTurned, std::fabs(Mathf::DeltaAngle(firstHeading, Heading(bike.transform()))));
    boosted |= bike.boostInput;
    jumped |= bike.isJumping;
    for (auto& w : bike.wheelList) skidded |= w && w->lastSkidmark >= 0;
  }
};

TEST(BikeRideRun, TheHeroWalksToTheBikeAndRidesTwoHundredMetresRoundACornerWithBoostJumpAndSkid) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  Ref<qvMotorcycle> bike = TownBike();
  Ref<qvMotorcycleRider> rider = HeroRider();
  ASSERT_TRUE(bike && rider && Hero());
  Ref<Transform> side = bike->transform().Find("Get On Right");
  ASSERT_TRUE(side);
  Watch watch;
  auto bikeT = [&]() -> Transform* { return bike ? &bike->transform() : nullptr; };

  ASSERT_TRUE(pilot.GoTo([&] { return side->position(); }, Hero, 0.5f, 30)) << At(Hero()->position());
  pilot.Key("E", true);
  pilot.Step(3);
  pilot.Key("E", false);
  ASSERT_TRUE(pilot.WaitUntil(
      [&] {
        watch.Frame(*bike, *rider);
        return rider->RiderState() == MotorcycleRidingState::Riding;
      },
      6))
      << run.log().Dump();

  const std::vector<Vector3> route = testsupport::Autopilot::LaneRoute(bike->transform().position(), bike->transform().forward(), 232, 120);
  ASSERT_GT(route.size(), 50u);
  // Boost on the first straight, a jump at its end, the skid on the straight after the corner.
  int jump = 0;  // 1 held, 2 let go
  bool boosting = false, skidding = false, skidDone = false;
  int skidFrame = 0, skidUntil = 0;
  const bool rode = pilot.RideRoute(route, bikeT, 50, 60, [&](float covered) {
    watch.Frame(*bike, *rider);
    const int frame = Time::frameCount();
    // Boosted where the road runs straight: 30 km/h alone would not cover it in the run's time.
    const bool boost = (covered > 15 && covered < 105) || (covered > 150 && covered < 195);
    if (boost != boosting) pilot.Key("LeftShift", boosting = boost);
    if (jump == 1) pilot.Key("LeftControl", false), jump = 2;
    if (jump == 0 && covered >= 112) pilot.Key("LeftControl", true), jump = 1;
    if (!skidding && !skidDone && covered >= 205) {
      pilot.Key("Space", skidding = true);
      skidFrame = frame;
      skidUntil = frame + 40;
    }
    if (skidding && frame >= skidUntil) {
      pilot.Key("Space", skidding = false);
      skidDone = true;
    }
  });
  if (skidding) pilot.Key("Space", false);
  if (boosting) pilot.Key("LeftShift", false);
  EXPECT_TRUE(rode) << "stopped at " << At(bike->transform().position());
  pilot.StepSeconds(0.5);
  EXPECT_LT(Time::timeAsDouble(), kRunSeconds - 4) << "too slow for the run's time";
  pilot.Key("Q", true);
  pilot.Step(3);
  pilot.Key("Q", false);
  EXPECT_TRUE(pilot.WaitUntil(
      [&] {
        watch.Frame(*bike, *rider);
        return rider->RiderState() == MotorcycleRidingState::None && HeroOnHisFeet();
      },
      6));
  pilot.StepSeconds(kRunSeconds - Time::timeAsDouble());

  EXPECT_GE(watch.ridden, 200) << "ended at " << At(bike->transform().position());
  EXPECT_GE(watch.mostTurned, 60) << "no corner";
  EXPECT_TRUE(watch.boosted && watch.jumped && watch.skidded);
  EXPECT_TRUE(skidDone);
  const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                  MotorcycleRidingState::Exit, MotorcycleRidingState::None};
  EXPECT_EQ(watch.states, states);
  EXPECT_TRUE(pilot.RecordIfAsked(
      "bike_ride.txt",
      "# The long motorcycle ride, played headless in the boy's town and recorded by its game test:\n"
      "#   herotown --headless --scene 2 --input content/input/bike_ride.txt --seconds 45 --screenshot skid.png@" +
          std::to_string(skidFrame + 30) +
          "\n"
          "# The hero walks from \"Player Start\" to the parked motorcycle, gets on from its right (E),\n"
          "# rides the lanes 200 m and more round a corner with a boost (LeftShift), a jump (LeftControl)\n"
          "# and a handbrake skid (Space), brakes to a stop and gets off (Q). Recorded by frame."));
}

struct Ride {
  Watch watch;
  Vector3 bike, hero;
  std::vector<std::string> lines;
  int ridingFrames = 0, exitLines = 0;
  bool parked = false, heroFree = false;
};

Ride Play() {
  Ride r;
  testsupport::ShippedRun run;
  run.Load();
  Ref<qvMotorcycle> bike = TownBike();
  Ref<qvMotorcycleRider> rider = HeroRider();
  if (!bike || !rider) return r;
  if (run.Play("bike_ride.txt") != 0) return r;
  run.Step(static_cast<int>((kRunSeconds - Time::timeAsDouble()) / run.t().frameDelta()), [&] {
    r.watch.Frame(*bike, *rider);
    if (rider->RiderState() == MotorcycleRidingState::Riding) ++r.ridingFrames;
  });
  r.bike = bike->transform().position();
  r.hero = Hero()->position();
  r.parked = bike->rb->isKinematic() && !bike->isEngineOn;
  r.heroFree = HeroOnHisFeet();
  r.exitLines = run.log().Count("Exit Game MotorBike");
  r.lines = run.Lines({"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point", "EnterEntry Point",
                       "MotorcycleRidingState Point", "Exit Game MotorBike"},
                      true);
  return r;
}

TEST(BikeRideRun, TheShippedRideCoversTwoHundredMetresRoundACornerAndEndsTheSameEveryTime) {
  Ride runs[2] = {Play(), Play()};
  for (const Ride& r : runs) {
    const std::vector<std::string> lines{"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point",
                                         "EnterEntry Point", "MotorcycleRidingState Point", "Exit Game MotorBike"};
    EXPECT_EQ(r.lines, lines);
    const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                    MotorcycleRidingState::Exit, MotorcycleRidingState::None};
    EXPECT_EQ(r.watch.states, states);
    EXPECT_EQ(r.exitLines, r.ridingFrames);
    EXPECT_GE(r.watch.ridden, 200);
    EXPECT_GE(r.watch.mostTurned, 60);
    EXPECT_TRUE(r.watch.boosted && r.watch.jumped && r.watch.skidded);
    EXPECT_TRUE(r.parked);
    EXPECT_TRUE(r.heroFree);
    EXPECT_LT(Vector3(r.hero.x - r.bike.x, 0, r.hero.z - r.bike.z).magnitude(), 2.5f) << At(r.hero) << " " << At(r.bike);
  }
  EXPECT_LT((runs[0].bike - runs[1].bike).magnitude(), 0.001f);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
}

}  // namespace

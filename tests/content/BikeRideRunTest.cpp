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
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/Ragdoll.h"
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

// Length of the whole ride in engine seconds, shared by the live test and the replay so that both
// end at the same moment. The command in the recorded header spells out 45 by hand, so change the
// two together.
constexpr double kRunSeconds = 45;

// The bike comes from the skins singleton, which has to exist first, so call this after the scene
// is loaded. A missing singleton or bike gives an empty Ref, and callers test for that before they
// dereference it.
Ref<qvMotorcycle> TownBike() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->MotorbikePrefab ? skins->MotorbikePrefab->GetComponent<qvMotorcycle>() : Ref<qvMotorcycle>();
}

Ref<qvMotorcycleRider> HeroRider() {
  auto hero = RQ_CharacterController::instance;
  return hero ? hero->GetComponent<qvMotorcycleRider>() : Ref<qvMotorcycleRider>();
}

// Four things have to hold together: the hero exists with his controller, hangs under no parent,
// is moved by physics and has his movement unlocked. A rider state of None does not cover these,
// so the tests wait for both.
bool HeroOnHisFeet() {
  auto hero = RQ_CharacterController::instance;
  auto body = hero ? hero->GetComponent<qvThirdPersonController>() : Ref<qvThirdPersonController>();
  return body && !hero->transform().parentRaw() && !body->rigidbody->isKinematic() && !body->lockMovement;
}

// Yaw in degrees: 0 looks along +z, 90 along +x, and the result runs from -180 to 180. Because it
// jumps at the ends, compare two headings with DeltaAngle and not by plain subtraction.
float Heading(const Transform& t) { return std::atan2(t.forward().x, t.forward().z) * 57.2958f; }

// What a ride did, watched frame by frame.
struct Watch {
  // Holds a position only once started is true; the first riding frame sets it without adding any
  // distance.
  Vector3 last;
  bool started = false;
  float ridden = 0;       // metres on the ground while riding
  float firstHeading = 0, mostTurned = 0;
  bool boosted = false, jumped = false, skidded = false;
  // One entry for each change of state. Watching begins at None, so the None before the ride is
  // not listed, while the one after it is.
  std::vector<MotorcycleRidingState> states;
  MotorcycleRidingState state = MotorcycleRidingState::None;

  // Call this once after each engine step. A state that comes and goes between two calls is lost,
  // and a gap in the calls while riding is measured as one straight line.
  void Frame(qvMotorcycle& bike, qvMotorcycleRider& rider) {
    if (rider.RiderState() != state) states.push_back(state = rider.RiderState());
    if (state != MotorcycleRidingState::Riding) return;
    const Vector3 p = bike.transform().position();
    if (!started) {
      started = true;
      firstHeading = Heading(bike.transform());
    } else {
      // Adds the length of the path and not the distance from the start, with height left out so
      // that a jump earns nothing: a step of (3, 1, 4) counts as 5.
      ridden += Vector3(p.x - last.x, 0, p.z - last.z).magnitude();
    }
    last = p;
    // DeltaAngle takes the short way round, so going from 170 to -170 counts as 20 degrees and not
    // 340. The largest value is kept, so a later turn back does not undo the corner.
    mostTurned = std::max(mostTurned, std::fabs(Mathf::DeltaAngle(firstHeading, Heading(bike.transform()))));
    boosted |= bike.boostInput;
    jumped |= bike.isJumping;
    // These flags latch: one frame is enough, and a wheel that stops marking later does not clear
    // them. Empty wheel slots are skipped.
    for (auto& w : bike.wheelList) skidded |= w && w->lastSkidmark >= 0;
  }
};

// Walks from the start to the bike's right side and gets on with E; true once riding.
bool WalkUpAndGetOn(testsupport::Autopilot& pilot, qvMotorcycle& bike, qvMotorcycleRider& rider, Watch& watch) {
  // The spot is looked up by name under the bike, and a bike without it ends the attempt at once.
  // Its position is read again on each call, so it stays right if the bike shifts.
  Ref<Transform> side = bike.transform().Find("Get On Right");
  if (!side || !pilot.GoTo([&] { return side->position(); }, Hero, 0.5f, 30)) return false;
  // The watch is not fed during these three steps. It sees Enter only because getting on lasts
  // longer than the key press; the wait below picks it up.
  pilot.Key("E", true);
  pilot.Step(3);
  pilot.Key("E", false);
  // The predicate feeds the watch before it tests the state, so the change to Riding is already
  // listed when the wait ends.
  return pilot.WaitUntil(
      [&] {
        watch.Frame(bike, rider);
        return rider.RiderState() == MotorcycleRidingState::Riding;
      },
      6);
}

TEST(BikeRideRun, TheHeroWalksToTheBikeAndRidesTwoHundredMetresRoundACornerWithBoostJumpAndSkid) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  Ref<qvMotorcycle> bike = TownBike();
  Ref<qvMotorcycleRider> rider = HeroRider();
  // A fatal check, because the bike and the rider are dereferenced from here on.
  ASSERT_TRUE(bike && rider && Hero());
  Watch watch;
  auto bikeT = [&]() -> Transform* { return bike ? &bike->transform() : nullptr; };
  ASSERT_TRUE(WalkUpAndGetOn(pilot, *bike, *rider, watch)) << run.log().Dump();

  // Laid out only now that he is in the saddle, from where the bike stands and the way it faces.
  // The size check stops the test before it rides a route too short for the stunts below.
  const std::vector<Vector3> route = testsupport::Autopilot::LaneRoute(bike->transform().position(), bike->transform().forward(), 232, 120);
  ASSERT_GT(route.size(), 50u);
  // Boost on the first straight, a jump at its end, the skid on the straight after the corner.
  int jump = 0;  // 1 held, 2 let go
  // What each key is doing now, so that a key event is sent only when something changes and not on
  // every frame.
  bool boosting = false, skidding = false, skidDone = false;
  int skidFrame = 0, skidUntil = 0;
  const bool rode = pilot.RideRoute(route, bikeT, 50, 60, [&](float covered) {
    watch.Frame(*bike, *rider);
    const int frame = Time::frameCount();
    // Boosted where the road runs straight: 30 km/h alone would not cover it in the run's time.
    const bool boost = (covered > 15 && covered < 105) || (covered > 150 && covered < 195);
    // The assignment inside the call sends the key and remembers it in one go. The key goes down
    // just past 15, up at 105, down again past 150 and up at 195.
    if (boost != boosting) pilot.Key("LeftShift", boosting = boost);
    // Letting go is tested before pressing, so the key stays down until the next call. With the
    // two lines swapped it would go down and up within one call. At 2 neither line fires again,
    // which leaves a single jump.
    if (jump == 1) pilot.Key("LeftControl", false), jump = 2;
    if (jump == 0 && covered >= 112) pilot.Key("LeftControl", true), jump = 1;
    // Starts after the second boost has ended at 195. Since covered stays past 205, skidDone is
    // what keeps the skid from starting over.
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
  // The route can end with a key still down, and it would then stay held while he gets off. A skid
  // cut short here leaves skidDone false, which is checked below.
  if (skidding) pilot.Key("Space", false);
  if (boosting) pilot.Key("LeftShift", false);
  EXPECT_TRUE(rode) << "stopped at " << At(bike->transform().position());
  pilot.StepSeconds(0.5);
  // The ride has to be over before 41 s, which leaves the rest of the 45 for getting off.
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
  // Fills up the remaining time, so the recording has the same length however quickly he rode.
  pilot.StepSeconds(kRunSeconds - Time::timeAsDouble());

  EXPECT_GE(watch.ridden, 200) << "ended at " << At(bike->transform().position());
  EXPECT_GE(watch.mostTurned, 60) << "no corner";
  EXPECT_TRUE(watch.boosted && watch.jumped && watch.skidded);
  EXPECT_TRUE(skidDone);
  const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                  MotorcycleRidingState::Exit, MotorcycleRidingState::None};
  // The whole list is compared, so a fall, which has no Exit, or a second time getting on fails
  // here even if he ends on his feet.
  EXPECT_EQ(watch.states, states);
  // The screenshot frame falls inside the 40 frame skid: a skid begun at frame 1500 is pictured at
  // 1530 and let go at 1540.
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

// Total engine time of the crash run, for the live test and its replay alike; the recorded header
// repeats the 30 as text.
constexpr double kCrashSeconds = 30;

// Full throttle and boost into the first building ahead and to the left of the bay: the rider
// goes off as a ragdoll, the bike falls, he gets up and walks; the bike is stood up and parked.
TEST(BikeCrashRun, RiddenIntoAWallTheRiderIsThrownOffTheBikeFallsAndBothComeRight) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  Ref<qvMotorcycle> bike = TownBike();
  Ref<qvMotorcycleRider> rider = HeroRider();
  ASSERT_TRUE(bike && rider && Hero());
  auto ragdoll = RQ_CharacterController::instance->GetComponent<kit::chr::Ragdoll>();
  ASSERT_TRUE(ragdoll);
  Watch watch;
  ASSERT_TRUE(WalkUpAndGetOn(pilot, *bike, *rider, watch)) << run.log().Dump();

  const Transform& b = bike->transform();
  // Already of length 1, since 0.64 + 0.36 = 1, and it points about 37 degrees to the left of
  // straight ahead.
  const Vector3 aim = (b.forward() * 0.8f - b.right() * 0.6f).normalized();
  RaycastHit wall;
  // The ray starts 0.8 above the bike's origin and passes through triggers, so that only something
  // solid is taken for the wall.
  ASSERT_TRUE(Physics::Raycast(b.position() + Vector3::up * 0.8f, aim, wall, 80, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore))
      << "nothing to ride into";
  const Vector3 target = wall.point;
  pilot.Key("LeftShift", true);
  pilot.Axis("Vertical", 1);
  bool thrown = false, bikeDown = false, ragdolled = false;
  float speedAtHit = 0, steer = 0;
  // At most 600 steps; the loop ends early on the step that throws him off.
  for (int i = 0; i < 12 * 50 && !thrown; ++i) {
    const Vector3 to = target - b.position();
    // Signed angle to the target in radians, positive to the right. A target 8 ahead and 6 to the
    // left gives about -0.64, which times 2.5 clamps to -1, full left.
    const float turn = std::atan2(Vector3::Dot(to, b.right()), Vector3::Dot(to, b.forward()));
    // Rounded to tenths so that tiny wobbles send no new axis value: an angle of 0.05 gives 0.125
    // and steers 0.1.
    const float s = std::round(std::clamp(turn * 2.5f, -1.0f, 1.0f) * 10) / 10;
    if (s != steer) pilot.Axis("Horizontal", steer = s);
    // Read before the step, so that after the hit it still holds the speed he came in with and not
    // what the wall left of it.
    speedAtHit = bike->Speed();
    pilot.Step();
    thrown = rider->RiderState() == MotorcycleRidingState::None;
  }
  pilot.Key("LeftShift", false);
  pilot.Axis("Vertical", 0);
  pilot.Axis("Horizontal", 0);
  ASSERT_TRUE(thrown) << "bike at " << At(b.position()) << ", the wall at " << At(target);
  EXPECT_GT(speedAtHit, 30) << "a hard hit";
  EXPECT_FALSE(Hero()->parentRaw()) << "off the seat";
  // The predicate never returns true, so the wait runs its full length and its result is ignored.
  // It is there to catch the ragdoll and the fall, which need not show in the same frame.
  pilot.WaitUntil(
      [&] {
        ragdolled |= ragdoll->isActive;
        // Below 0.5 the bike leans more than 60 degrees from upright.
        bikeDown |= b.up().y < 0.5f;
        return false;
      },
      3);
  EXPECT_TRUE(ragdolled) << "thrown off as a ragdoll";
  EXPECT_TRUE(bikeDown) << "the bike stays up: " << b.up().y;
  EXPECT_TRUE(pilot.WaitUntil([&] { return !ragdoll->isActive && HeroOnHisFeet(); }, 8)) << "he never got up";
  const Vector3 before = Hero()->position();
  // Four metres further along the line from the bike to him, so that the wreck is not in his way.
  const Vector3 away = before + (before - b.position()).normalized() * 4;
  EXPECT_TRUE(pilot.GoTo([&] { return away; }, Hero, 0.8f, 6)) << "he cannot walk";
  EXPECT_GT((Hero()->position() - before).magnitude(), 2);
  // The fallen bike is stood up once it rests, and parks for the next ride.
  EXPECT_TRUE(pilot.WaitUntil([&] { return !bike->isCrashed && bike->rb->isKinematic(); }, 10))
      << "the bike lies at " << At(b.position()) << " up " << b.up().y;
  // Above 0.95 means within about 18 degrees of upright.
  EXPECT_GT(b.up().y, 0.95f);
  pilot.StepSeconds(kCrashSeconds - Time::timeAsDouble());
  EXPECT_TRUE(pilot.RecordIfAsked(
      "bike_crash.txt",
      "# The motorcycle crash, played headless in the boy's town and recorded by its game test:\n"
      "#   herotown --headless --scene 2 --input content/input/bike_crash.txt --seconds 30\n"
      "# The hero walks to the parked motorcycle, gets on (E) and rides it flat out with the boost\n"
      "# (LeftShift) into the building across the street: he is thrown off as a ragdoll, the bike\n"
      "# falls, he gets up and walks away; the bike is stood up and parked once it rests. Recorded by frame."));
}

// The shipped crash played back: thrown off as a ragdoll (never the animated way off), the bike
// down, and at the end the hero on his feet away from it and the bike stood up and parked.
TEST(BikeCrashRun, TheShippedCrashThrowsTheRiderOffAndEndsWithHimUpAndTheBikeParked) {
  testsupport::ShippedRun run;
  run.Load();
  Ref<qvMotorcycle> bike = TownBike();
  Ref<qvMotorcycleRider> rider = HeroRider();
  ASSERT_TRUE(bike && rider);
  auto ragdoll = RQ_CharacterController::instance->GetComponent<kit::chr::Ragdoll>();
  ASSERT_EQ(run.Play("bike_crash.txt"), 0);
  Watch watch;
  bool ragdolled = false, bikeDown = false;
  // Time already spent on loading is taken off first, so the replay ends at 30 s and not 30 s
  // after loading. With the clock at 0.5 and a frame of 0.25, 118 frames are left.
  run.Step(static_cast<int>((kCrashSeconds - Time::timeAsDouble()) / run.t().frameDelta()), [&] {
    watch.Frame(*bike, *rider);
    ragdolled |= ragdoll->isActive;
    bikeDown |= bike->transform().up().y < 0.5f;
  });
  // Riding goes straight to None: the animated way off would put an Exit between them.
  const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                  MotorcycleRidingState::None};
  EXPECT_EQ(watch.states, states);
  EXPECT_TRUE(ragdolled && bikeDown);
  EXPECT_FALSE(ragdoll->isActive);
  EXPECT_TRUE(HeroOnHisFeet());
  EXPECT_TRUE(bike->rb->isKinematic() && !bike->isCrashed && !bike->isEngineOn);
  EXPECT_GT(bike->transform().up().y, 0.95f);
  const Vector3 apart = Hero()->position() - bike->transform().position();
  EXPECT_GT(Vector3(apart.x, 0, apart.z).magnitude(), 3) << "he walked away";
}

// Plain values copied out of a replay, because its engine is gone by the time they are compared.
// The defaults describe a ride that never happened, so a replay that gave up early fails the
// checks.
struct Ride {
  Watch watch;
  Vector3 bike, hero;
  std::vector<std::string> lines;
  int ridingFrames = 0, exitLines = 0;
  bool parked = false, heroFree = false;
};

// Each call builds and tears down its own run, so nothing carries over from one replay to the
// next. It returns early, with the defaults, if the bike, the rider or the script is not there.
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
  // The initializers run in order, one replay finished before the other begins.
  Ride runs[2] = {Play(), Play()};
  for (const Ride& r : runs) {
    const std::vector<std::string> lines{"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point",
                                         "EnterEntry Point", "MotorcycleRidingState Point", "Exit Game MotorBike"};
    EXPECT_EQ(r.lines, lines);
    const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                    MotorcycleRidingState::Exit, MotorcycleRidingState::None};
    EXPECT_EQ(r.watch.states, states);
    // Despite its wording, this line is expected once for every frame of riding and not once on
    // getting off.
    EXPECT_EQ(r.exitLines, r.ridingFrames);
    EXPECT_GE(r.watch.ridden, 200);
    EXPECT_GE(r.watch.mostTurned, 60);
    EXPECT_TRUE(r.watch.boosted && r.watch.jumped && r.watch.skidded);
    EXPECT_TRUE(r.parked);
    EXPECT_TRUE(r.heroFree);
    EXPECT_LT(Vector3(r.hero.x - r.bike.x, 0, r.hero.z - r.bike.z).magnitude(), 2.5f) << At(r.hero) << " " << At(r.bike);
  }
  // Checked after the loop on purpose: two replays that both failed to ride could agree with each
  // other too.
  EXPECT_LT((runs[0].bike - runs[1].bike).magnitude(), 0.001f);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
}

}  // namespace

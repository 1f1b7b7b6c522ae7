// The shipped motorcycle run: the hero runs to the parked motorcycle, gets on, rides with a
// boost, a jump and a skid, stops and gets off, the same way every time.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonController.h"
#include "support/ShippedRun.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

struct Ride {
  Vector3 bikeStart, bike, hero;
  std::vector<MotorcycleRidingState> states;  // each change of the rider's state
  std::vector<std::string> lines;             // the scene and mounting lines, in order, the first of each
  int ridingFrames = 0, exitLines = 0;
  float topSpeed = 0, leastStamina = 1e9f;
  bool jumped = false, skidded = false, boosted = false, parkedKinematic = false, heroFree = false;
};

Ride Play(std::uint32_t seed) {
  Ride r;
  testsupport::ShippedRunOptions o;
  o.seed = seed;
  testsupport::ShippedRun run(o);
  run.Load();
  auto hero = RQ_CharacterController::instance;
  auto rider = hero ? hero->GetComponent<qvMotorcycleRider>() : Ref<qvMotorcycleRider>();
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!hero || !rider || !skins || !skins->MotorbikePrefab) return r;
  auto bike = skins->MotorbikePrefab->GetComponent<qvMotorcycle>();
  if (!bike) return r;
  r.bikeStart = bike->transform().position();
  run.Play("motorcycle_ride.txt");
  MotorcycleRidingState last = rider->RiderState();
  run.Step(22 * 50, [&] {
    if (rider->RiderState() != last) r.states.push_back(last = rider->RiderState());
    if (last == MotorcycleRidingState::Riding) ++r.ridingFrames;
    r.topSpeed = std::max(r.topSpeed, bike->Speed());
    r.leastStamina = std::min(r.leastStamina, bike->CurrentStamina());
    r.jumped |= bike->isJumping;
    r.boosted |= bike->boostInput;
    for (auto& w : bike->wheelList) r.skidded |= w->lastSkidmark >= 0;
  });
  r.bike = bike->transform().position();
  r.hero = hero->transform().position();
  r.parkedKinematic = bike->rb->isKinematic() && !bike->isEngineOn;
  auto body = hero->GetComponent<qvThirdPersonController>();
  r.heroFree = !hero->transform().parentRaw() && !body->rigidbody->isKinematic() && !body->lockMovement;
  r.exitLines = run.log().Count("Exit Game MotorBike");
  r.lines = run.Lines({"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point", "EnterEntry Point",
                       "MotorcycleRidingState Point", "Exit Game MotorBike"},
                      true);
  return r;
}

TEST(MotorcycleRideRun, TheShippedRunMountsRidesSkidsAndGetsOffTheSameEveryTime) {
  Ride runs[2] = {Play(1), Play(1)};
  for (const Ride& r : runs) {
    const std::vector<std::string> lines{"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point",
                                         "EnterEntry Point", "MotorcycleRidingState Point", "Exit Game MotorBike"};
    EXPECT_EQ(r.lines, lines);
    const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                    MotorcycleRidingState::Exit, MotorcycleRidingState::None};
    EXPECT_EQ(r.states, states);
    EXPECT_EQ(r.exitLines, r.ridingFrames);  // once per riding frame
    EXPECT_TRUE(r.boosted && r.jumped && r.skidded);
    EXPECT_LT(r.leastStamina, 480);  // the boost and the jump drew on it
    EXPECT_GT(r.topSpeed, 25);
    // Left where he got off, at rest, with the hero on his feet beside it.
    EXPECT_GT((r.bike - r.bikeStart).magnitude(), 40);
    EXPECT_TRUE(r.parkedKinematic);
    EXPECT_TRUE(r.heroFree);
    EXPECT_LT(Vector3(r.hero.x - r.bike.x, 0, r.hero.z - r.bike.z).magnitude(), 2);
  }
  EXPECT_LT((runs[0].bike - runs[1].bike).magnitude(), 0.001f);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
}

}  // namespace

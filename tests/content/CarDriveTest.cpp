// The shipped car run: the hero walks to the seated car by his start, gets in, drives 150 m,
// stops and gets out, the same way every time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "support/ShippedRun.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleRider.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

struct DriveRun {
  Vector3 start, car, hero, carStart;
  std::vector<Vector3> traffic;
  std::vector<VehicleRidingState> states;  // each change of the rider's state, in order
  std::vector<std::string> lines;          // the get-in lines and the scene line, in order
  float drove = 0;
};

DriveRun Play(std::uint32_t seed) {
  DriveRun r;
  testsupport::ShippedRunOptions o;
  o.seed = seed;
  // The shipped key map sends W/S and Space to the virtual axes and buttons the car reads.
  testsupport::ShippedRun run(o);
  run.Load();
  auto hero = RQ_CharacterController::instance;
  auto rider = hero ? hero->GetComponent<qvVehicleRider>() : Ref<qvVehicleRider>();
  auto cars = FindObjectsOfType<qvCarAssistant>(false);
  if (!hero || !rider || cars.empty()) return r;
  Ref<qvCarAssistant> car = cars.front();
  r.start = hero->transform().position();
  r.carStart = car->transform().position();
  run.Play("car_drive.txt");
  VehicleRidingState last = rider->VehicleRiderState();
  run.Step(40 * 50, [&] {
    if (rider->VehicleRiderState() != last) r.states.push_back(last = rider->VehicleRiderState());
  });
  r.car = car->transform().position();
  r.hero = hero->transform().position();
  r.drove = (r.car - r.carStart).magnitude();
  for (auto& v : FindObjectsOfType<kit::traffic::Vehicle>(false)) r.traffic.push_back(v->transform().position());
  r.lines = run.Lines({"Scene loaded: GameplayBoy (2)", " Entry COndition Match", " Entry Found", " Start Entring"});
  return r;
}

TEST(CarDrive, TheShippedRunGetsInDrives150MetresGetsOutAndEndsTheSameEveryTime) {
  // The headless default seed, as the shipped command runs it: the gap it drives through is
  // that seed's traffic.
  DriveRun runs[2] = {Play(1), Play(1)};
  for (const DriveRun& r : runs) {
    const std::vector<std::string> lines{"Scene loaded: GameplayBoy (2)", " Entry COndition Match", " Entry Found",
                                         " Start Entring"};
    EXPECT_EQ(r.lines, lines);
    const std::vector<VehicleRidingState> states{VehicleRidingState::Enter, VehicleRidingState::Riding,
                                                 VehicleRidingState::Exit, VehicleRidingState::None};
    EXPECT_EQ(r.states, states);
    EXPECT_GE(r.drove, 145);
    EXPECT_LE(r.drove, 160);
    // Out beside the stopped car, standing on the road.
    EXPECT_LT((r.hero - r.car).magnitude(), 3.5f);
    EXPECT_NEAR(r.hero.y, 1.5f, 0.2f);
  }
  std::printf("car from (%.3f, %.3f, %.3f) to (%.3f, %.3f, %.3f), hero at (%.3f, %.3f, %.3f)\n", runs[0].carStart.x,
              runs[0].carStart.y, runs[0].carStart.z, runs[0].car.x, runs[0].car.y, runs[0].car.z, runs[0].hero.x,
              runs[0].hero.y, runs[0].hero.z);
  EXPECT_LT((runs[0].car - runs[1].car).magnitude(), 0.001f);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
  ASSERT_EQ(runs[0].traffic.size(), runs[1].traffic.size());
  for (std::size_t i = 0; i < runs[0].traffic.size(); ++i)
    EXPECT_LT((runs[0].traffic[i] - runs[1].traffic[i]).magnitude(), 0.001f);
}

}  // namespace

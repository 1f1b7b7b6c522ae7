// The shipped armed pickup run: the hero gets in by the warzone shore, fires the turret and two
// rocket volleys at the traffic turning ahead, and gets out, the same way every time.
#include <gtest/gtest.h>


#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "support/ShippedRun.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/weapons/qvVWGunLauncher.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

struct PickupRun {
  std::vector<std::string> lines;
  int removed = -1;
  int gunRounds = 0, rockets = 0;
  Vector3 hero, pickup;
};

PickupRun Play() {
  PickupRun r;
  testsupport::ShippedRunOptions o;
  o.startAt = "Warzone Target";
  testsupport::ShippedRun run(o);
  run.Load();
  Ref<GameObject> pickup = GameObject::Find("Armed Pickup");
  auto hero = RQ_CharacterController::instance;
  if (!pickup || !hero) return r;
  auto car = pickup->GetComponent<qvCarAssistant>();
  run.Play("armed_pickup.txt");
  run.t().StepSeconds(24);
  r.hero = hero->transform().position();
  r.pickup = pickup->transform().position();
  r.gunRounds = 800 - car->gunLauncher->remainAmmo;
  r.rockets = 96 - car->rocketLauncher->remainAmmo;
  if (auto traffic = FindObjectOfType<kit::traffic::System>(false)) r.removed = traffic->removed();
  r.lines = run.Lines({"Scene loaded: GameplayBoy (2)", " Entry COndition Match", " Entry Found", " Start Entring"});
  return r;
}

TEST(ArmedPickupRun, TheShippedRunFiresTheTurretAndTwoVolleysThatTakeTrafficCarsOutTheSameEveryTime) {
  PickupRun runs[2] = {Play(), Play()};
  for (const PickupRun& r : runs) {
    const std::vector<std::string> lines{"Scene loaded: GameplayBoy (2)", " Entry COndition Match", " Entry Found",
                                         " Start Entring"};
    EXPECT_EQ(r.lines, lines);
    // At most one round per 0.12 s over the 3 s held, two rockets a volley.
    EXPECT_GE(r.gunRounds, 20);
    EXPECT_LE(r.gunRounds, 26);
    EXPECT_EQ(r.rockets, 4);
    EXPECT_GE(r.removed, 1);
    EXPECT_LT((r.hero - r.pickup).magnitude(), 3.5f);
  }
  EXPECT_EQ(runs[0].removed, runs[1].removed);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
}

}  // namespace

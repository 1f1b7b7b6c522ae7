// The shipped motorcycle fight run: the hero walks to the parked bike, gets on, boosts, jumps,
// fires from the seat, skids and gets off, the same way every time.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/render/Light.h"
#include "hero/RQ_CharacterController.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvHeadLight.h"
#include "vehicles/motorcycle/qvJumpForceTarget.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleRiderShooter.h"
#include "vehicles/motorcycle/qvSpeedometer.h"
#include "vehicles/weapons/qvVWRocketProjectile.h"
#include "vehicles/wheels/qvSkidmark.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Plays the same input script twice on fresh test engines with one seed and checks both what
// happened and that the two runs end alike. Play loads the scene, feeds in the script, samples
// rider and bike after each step and sums the run up in a FightRun. The test then judges only
// those summaries, so a flag seen in a single frame still counts. Each run builds and drops its
// own engine, and the final comparison of positions shows whether the outcome repeats.
struct FightRun {
  Vector3 hero, bike;
  std::vector<MotorcycleRidingState> states;
  std::vector<std::string> lines;
  int exitLines = 0, ridingFrames = 0;
  // Starts far above real values so the first riding frame replaces it; with no riding frame it
  // stays huge and the stamina check fails.
  float minStamina = 1e9f;
  int maxJumps = 0;
  int skidSections = 0;
  bool headLightWhileRiding = false, boosted = false, weaponMode = false, rockets = false;
  std::set<std::string> gears;
};

// Runs the script for a fixed 1500 steps, whatever the rider is doing. The log capture is created
// before the scene loads, because the scene line is one of those collected at the end.
FightRun Play(std::uint32_t seed, bool trace = false) {
  std::ifstream in(Application::contentPath() + "/input/motorcycle_fight.txt");
  std::stringstream text;
  text << in.rdbuf();
  FightRun r;
  LogCapture log;
  engine::testing::TestEngineOptions o;
  o.seed = seed;
  engine::testing::TestEngine t(o);
  kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(1);
  auto hero = RQ_CharacterController::instance;
  auto rider = hero ? hero->GetComponent<qvMotorcycleRiderShooter>() : Ref<qvMotorcycleRiderShooter>();
  auto bike = FindObjectOfType<qvMotorcycle>();
  // Without hero, rider or bike the defaults are returned, and the empty lines and states fail the
  // test's comparisons instead of a null being followed.
  if (!hero || !rider || !bike) return r;
  auto head = bike->GetComponentInChildren<qvHeadLight>();
  auto gauge = bike->GetComponentInChildren<qvSpeedometer>(true);
  InputModule::Get().Play(InputScript::Parse(text.str(), "motorcycle_fight.txt"));
  // The starting state is only the baseline and isn't recorded, so the list begins with the first
  // change, Enter.
  MotorcycleRidingState last = rider->RiderState();
  for (int i = 0; i < 30 * 50; ++i) {
    t.Step(1);
    // Updates last while recording it, so the Riding block below already counts the frame in which
    // riding begins.
    if (rider->RiderState() != last) r.states.push_back(last = rider->RiderState());
    if (last == MotorcycleRidingState::Riding) {
      ++r.ridingFrames;
      r.minStamina = std::min(r.minStamina, bike->CurrentStamina());
      r.maxJumps = std::max(r.maxJumps, bike->maxJumpCount.current);
      // Sampled as a peak, so a later reset of the counter doesn't hide how far it got.
      r.boosted |= bike->boostInput;
      r.weaponMode |= rider->isVehicleWeaponMode;
      r.rockets |= !FindObjectsOfType<qvVWRocketProjectile>().empty();
      if (head && head->vcLight && head->vcLight->intensity() > 0) r.headLightWhileRiding = true;
      if (gauge && gauge->gearText) r.gears.insert(gauge->gearText->text);
    }
    // One line per 25 steps: i = 50 prints t=1.0.
    if (trace && i % 25 == 0)
      std::printf("t=%.1f hero (%.2f, %.2f, %.2f) bike (%.2f, %.2f, %.2f) fwd (%.2f, %.2f) state %d kmh %.1f\n", i * 0.02,
                  hero->transform().position().x, hero->transform().position().y, hero->transform().position().z,
                  bike->transform().position().x, bike->transform().position().y, bike->transform().position().z,
                  bike->transform().forward().x, bike->transform().forward().z, static_cast<int>(last), bike->Speed());
  }
  for (auto& s : FindObjectsOfType<qvSkidmark>(false)) r.skidSections += s->numMarks;
  r.hero = hero->transform().position();
  r.bike = bike->transform().position();
  for (auto& e : log.entries()) {
    if (e.text == "Exit Game MotorBike") ++r.exitLines;
    // Kept in log order with repeats, so a line logged twice or out of turn breaks the comparison
    // in the test.
    for (const char* want : {"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point", "EnterEntry Point",
                             "MotorcycleRidingState Point"})
      if (e.text == want) r.lines.push_back(e.text);
  }
  return r;
}

TEST(MotorcycleFight, TheShippedRunMountsBoostsJumpsFiresSkidsAndGetsOff) {
  // The headless default seed, as the shipped command runs it.
  FightRun runs[2] = {Play(1), Play(1)};
  for (const FightRun& r : runs) {
    const std::vector<std::string> lines{"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point",
                                         "EnterEntry Point", "MotorcycleRidingState Point"};
    EXPECT_EQ(r.lines, lines);
    const std::vector<MotorcycleRidingState> states{MotorcycleRidingState::Enter, MotorcycleRidingState::Riding,
                                                    MotorcycleRidingState::Exit, MotorcycleRidingState::None};
    EXPECT_EQ(r.states, states);
    EXPECT_NEAR(r.exitLines, r.ridingFrames, 2);  // once a riding frame
    // At 0.02 s a step, more than ten seconds in the saddle.
    EXPECT_GT(r.ridingFrames, 500);
    EXPECT_TRUE(r.boosted);
    // The limit works out at 440.
    EXPECT_LT(r.minStamina, 500 - 3 * 20);  // three jumps and the boost
    EXPECT_EQ(r.maxJumps, 3);               // the fourth refused
    EXPECT_TRUE(r.headLightWhileRiding);
    // Both texts must have appeared on the gauge while riding, in either order.
    EXPECT_TRUE(r.gears.count("D") && r.gears.count("N"));
    EXPECT_TRUE(r.weaponMode);
    EXPECT_TRUE(r.rockets);  // from the pod on its tail
    EXPECT_GT(r.skidSections, 10);
    // Off beside the bike, which stays where he left it.
    EXPECT_LT((r.hero - r.bike).magnitude(), 2.5f);
    // Pins the place in the world, which the distance between the two above does not.
    EXPECT_LT(r.bike.x, -100);
  }
  std::printf("bike at (%.3f, %.3f, %.3f), hero at (%.3f, %.3f, %.3f), %d skid sections\n", runs[0].bike.x,
              runs[0].bike.y, runs[0].bike.z, runs[0].hero.x, runs[0].hero.y, runs[0].hero.z, runs[0].skidSections);
  // Both runs used seed 1, so any larger gap means something other than the seed and script swayed
  // the result.
  EXPECT_LT((runs[0].bike - runs[1].bike).magnitude(), 0.001f);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
}

}  // namespace

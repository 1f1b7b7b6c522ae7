// The shipped motorcycle run: the hero runs to the parked motorcycle, gets on, rides with a
// boost, a jump and a skid, stops and gets off, the same way every time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonController.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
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
  std::ifstream in(Application::contentPath() + "/input/motorcycle_ride.txt");
  std::stringstream text;
  text << in.rdbuf();
  Ride r;
  LogCapture log;
  engine::testing::TestEngineOptions o;
  o.seed = seed;
  engine::testing::TestEngine t(o);
  kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(1);
  auto hero = RQ_CharacterController::instance;
  auto rider = hero ? hero->GetComponent<qvMotorcycleRider>() : Ref<qvMotorcycleRider>();
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!hero || !rider || !skins || !skins->MotorbikePrefab) return r;
  auto bike = skins->MotorbikePrefab->GetComponent<qvMotorcycle>();
  if (!bike) return r;
  r.bikeStart = bike->transform().position();
  InputModule::Get().Play(InputScript::Parse(text.str(), "motorcycle_ride.txt"));
  MotorcycleRidingState last = rider->RiderState();
  for (int i = 0; i < 22 * 50; ++i) {
    t.Step(1);
    if (rider->RiderState() != last) r.states.push_back(last = rider->RiderState());
    if (last == MotorcycleRidingState::Riding) ++r.ridingFrames;
    r.topSpeed = std::max(r.topSpeed, bike->Speed());
    r.leastStamina = std::min(r.leastStamina, bike->CurrentStamina());
    r.jumped |= bike->isJumping;
    r.boosted |= bike->boostInput;
    for (auto& w : bike->wheelList) r.skidded |= w->lastSkidmark >= 0;
  }
  r.bike = bike->transform().position();
  r.hero = hero->transform().position();
  r.parkedKinematic = bike->rb->isKinematic() && !bike->isEngineOn;
  auto body = hero->GetComponent<qvThirdPersonController>();
  r.heroFree = !hero->transform().parentRaw() && !body->rigidbody->isKinematic() && !body->lockMovement;
  for (auto& e : log.entries()) {
    if (e.text == "Exit Game MotorBike") ++r.exitLines;
    for (const char* want : {"Scene loaded: GameplayBoy (2)", "EnterEntryCondition Input Point", "EnterEntry Point",
                             "MotorcycleRidingState Point", "Exit Game MotorBike"})
      if (e.text == want && std::find(r.lines.begin(), r.lines.end(), e.text) == r.lines.end()) r.lines.push_back(e.text);
  }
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

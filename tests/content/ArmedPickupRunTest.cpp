// The shipped armed pickup run: the hero gets in by the warzone shore, fires the turret and two
// rocket volleys at the traffic turning ahead, and gets out, the same way every time.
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
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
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
  std::ifstream in(Application::contentPath() + "/input/armed_pickup.txt");
  std::stringstream text;
  text << in.rdbuf();
  PickupRun r;
  LogCapture log;
  engine::testing::TestEngineOptions o;
  o.seed = 1;  // the headless default
  engine::testing::TestEngine t(o);
  kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  content::GameOptions game;
  game.startAt = "Warzone Target";
  content::RegisterGame(t.engine(), game);
  t.engine().LoadSceneNow(2);
  t.Step(1);
  Ref<GameObject> pickup = GameObject::Find("Armed Pickup");
  auto hero = RQ_CharacterController::instance;
  if (!pickup || !hero) return r;
  auto car = pickup->GetComponent<qvCarAssistant>();
  InputModule::Get().Play(InputScript::Parse(text.str(), "armed_pickup.txt"));
  t.StepSeconds(24);
  r.hero = hero->transform().position();
  r.pickup = pickup->transform().position();
  r.gunRounds = 800 - car->gunLauncher->remainAmmo;
  r.rockets = 96 - car->rocketLauncher->remainAmmo;
  if (auto traffic = FindObjectOfType<kit::traffic::System>(false)) r.removed = traffic->removed();
  for (auto& e : log.entries())
    for (const char* want : {"Scene loaded: GameplayBoy (2)", " Entry COndition Match", " Entry Found", " Start Entring"})
      if (e.text == want) r.lines.push_back(e.text);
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

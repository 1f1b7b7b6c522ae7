// The shipped stones and tornado run: two stones picked and thrown, and the tornado by the
// street catching passing traffic, the same way every time.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/PowersReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_CharacterController.h"
#include "hero/TornadoAbility.h"
#include "support/ShippedRun.h"

using namespace engine;

namespace {

struct TornadoRun {
  bool placed = false, stonesLine = false;
  int caught = -1;
  Vector3 hero, tornado;
};

TornadoRun Play() {
  TornadoRun r;
  testsupport::ShippedRunOptions o;
  o.startAt = "Tornado Watch";
  testsupport::ShippedRun run(o);
  run.Load();
  auto hero = RQ_CharacterController::instance;
  auto tornado = FindObjectOfType<TornadoAbility>();
  if (!hero || !tornado) return r;
  run.Play("stones_tornado.txt");
  run.t().StepSeconds(40);
  app::ReportStonesAndTornado();
  r.hero = hero->transform().position();
  r.tornado = tornado->transform().position();
  for (auto& e : run.log().entries()) {
    if (e.text.rfind("Tornado at (", 0) == 0) r.placed = true;
    if (e.text == "Stones: 3 uses left") r.stonesLine = true;
    std::sscanf(e.text.c_str(), "Tornado: caught %d cars", &r.caught);
  }
  return r;
}

TEST(StonesTornadoRun, TheShippedRunThrowsTwoStonesAndTheTornadoCatchesTrafficTheSameEveryTime) {
  TornadoRun runs[2] = {Play(), Play()};
  for (const TornadoRun& r : runs) {
    EXPECT_TRUE(r.placed);
    EXPECT_TRUE(r.stonesLine);  // five to start, two picked
    EXPECT_GE(r.caught, 1);
    // The hero ends by the tornado: 15 m off at the start, and the flung traffic can knock him a
    // few metres, by how the town's traffic happens to pass.
    EXPECT_LT((r.hero - r.tornado).magnitude(), 25);
  }
  EXPECT_EQ(runs[0].caught, runs[1].caught);
  EXPECT_LT((runs[0].hero - runs[1].hero).magnitude(), 0.001f);
}

}  // namespace

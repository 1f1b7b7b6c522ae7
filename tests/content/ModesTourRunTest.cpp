// The shipped rides tour, played from the start of the game with the kits attached as a headless
// run of the executable attaches them: the boy's scene reached from the menu, the walk to the
// helicopter pad, its offer granted, the ride and the way out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "support/ShippedRun.h"

namespace {

// Plays the shipped input script from the splash scene and samples the hero's state after every
// step, then checks the end state, the log and the analytics file. The rides are over by the end,
// so each is noted in a flag while it happens and the flags are read after the loop.
TEST(ModesTourRun, TakesTheOfferedHelicopterThenTheDolphinAndTheBoatFromThePhoneAndGoesHome) {
  testsupport::ShippedRunOptions options;
  options.scene = 0;  // from the splash, where the services are made
  options.attachKits = true;
  options.framesAfterLoad = 0;
  testsupport::ShippedRun run(options);
  run.Load();
  EXPECT_EQ(run.Play("modes_tour.txt"), 0);
  bool offered = false, ridden = false, dolphin = false, boat = false;
  float fromPad = -1;  // after the ride, before the phone
  // 10250 steps, 205 seconds at 50 a second.
  for (int frame = 0; frame < 205 * 50; ++frame) {
    run.t().Step();
    // Fetched afresh each step, because there is no instance until the script has gone through the
    // menu to the hero's scene.
    auto skins = RQ_HeroPlayerSkinsHandler::Instance;
    if (!skins) continue;
    // A single sample at step 7700, 154 seconds in. If it is missed, fromPad stays at -1 and the
    // check for at least 0 fails.
    if (frame == 154 * 50 && !skins->DummyHelicopter.empty() && skins->DummyHelicopter[0])
      fromPad = (skins->SelectedPlayer->transform().position() - skins->DummyHelicopter[0]->transform().position()).magnitude();
    offered = offered || (skins->HelicopterRewardPannel && skins->HelicopterRewardPannel->activeSelf());
    // A ride counts only while its vehicle is active and the hero himself is hidden; the boat's
    // condition leaves the hero out.
    ridden = ridden || (skins->HelicopterSpawnBool && skins->InstantiatedHelicopter &&
                        skins->InstantiatedHelicopter->activeSelf() && !skins->SelectedPlayer->activeSelf());
    dolphin = dolphin || (skins->CrocodileSpawnBool && skins->InstantiatedCrocodile &&
                          skins->InstantiatedCrocodile->activeSelf() && !skins->SelectedPlayer->activeSelf());
    boat = boat || (skins->BoatSpawnBool && skins->InstantiatedBoat && skins->InstantiatedBoat->activeSelf());
  }
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins) << run.log().Dump();
  const auto& log = run.log();
  EXPECT_TRUE(log.Contains("Scene loaded: GameplayBoy (2)"));
  EXPECT_TRUE(log.Contains("Helicopter spawned safely at index: 0"));
  EXPECT_TRUE(log.Contains("FB_Helicopter0"));
  for (const auto& e : log.entries())
    EXPECT_TRUE(e.text.find("FAILED") == std::string::npos && e.text.find("Exception") == std::string::npos) << e.text;
  EXPECT_TRUE(offered);
  EXPECT_TRUE(ridden);
  EXPECT_TRUE(dolphin);
  EXPECT_TRUE(boat);
  EXPECT_FALSE(skins->HelicopterSpawnBool);
  EXPECT_FALSE(skins->CrocodileSpawnBool);
  EXPECT_FALSE(skins->BoatSpawnBool);
  EXPECT_TRUE(skins->SelectedPlayer->activeSelf());
  // He must have no parent, or he would still be attached to something he rode.
  EXPECT_FALSE(skins->SelectedPlayer->transform().parent());
  EXPECT_GE(fromPad, 0);
  EXPECT_LT(fromPad, 25) << "left at the pad";
  // Keeps just these four events in log order, so a wrong order or a repeat fails: a second
  // FB_Home would make five entries.
  std::vector<std::string> design;
  for (const auto& e : log.entries())
    for (const char* want : {"FB_Helicopter0", "FB_Dolphin", "FB_Boat0", "FB_Home"})
      if (e.text == want) design.push_back(e.text);
  EXPECT_EQ(design, (std::vector<std::string>{"FB_Helicopter0", "FB_Dolphin", "FB_Boat0", "FB_Home"}));
  engine::Ref<engine::GameObject> home = engine::GameObject::Find("Teleport Home");
  ASSERT_TRUE(home);
  EXPECT_LT((skins->SelectedPlayer->transform().position() - home->transform().position()).magnitude(), 2)
      << "at Teleport Home";
  // The log shows that the events were raised; this file shows that they were also written out.
  // Only their presence is checked here, not their order.
  std::ifstream events(run.dataDir() + "/analytics/analytics_a.jsonl");
  std::stringstream lines;
  lines << events.rdbuf();
  EXPECT_NE(lines.str().find("FB_Helicopter0"), std::string::npos);
  for (const char* want : {"FB_Dolphin", "FB_Boat0", "FB_Home"}) EXPECT_NE(lines.str().find(want), std::string::npos) << want;
}

}  // namespace

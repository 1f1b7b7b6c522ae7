// The shipped warzone run played in the game: two levels skipped and the way out leave nothing on
// the shore, bring nothing in later, and keep the level reached.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"
#include "shell/SavedKeys.h"
#include "support/ShippedRun.h"

using namespace engine;

namespace {

// Counts the objects in the scene by type instead of asking the handler, so a soldier or craft the
// handler no longer tracks still shows up.
int LeftOnTheShore() {
  return static_cast<int>(FindObjectsOfType<SoldierBehavior>().size() + FindObjectsOfType<LandingBoat>().size() +
                          FindObjectsOfType<LandingHelicopter>().size() + FindObjectsOfType<LandingShip>().size());
}

TEST(WarzoneRun, TheShippedRunLeavesNothingBehindAndNothingArrivesAfterTheExit) {
  testsupport::ShippedRun run;
  run.Load();
  EXPECT_EQ(run.Play("warzone.txt"), 0);
  bool played = false;
  // 100 s at 50 steps a second, 5000 steps. The flag latches because isPlaying() is false again by
  // the end, so a script that never started a level would otherwise pass the checks below.
  run.Step(100 * 50, [&] {
    if (auto handler = WarzoneHandler::instance) played = played || handler->isPlaying();
  });
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  auto handler = WarzoneHandler::instance;
  ASSERT_TRUE(skins && handler);
  EXPECT_TRUE(played);
  EXPECT_FALSE(skins->WarZoneBool);
  EXPECT_FALSE(handler->isPlaying());
  EXPECT_EQ(LeftOnTheShore(), 0);
  // The handler's own tallies must agree with the scene; jeeps are checked only here, as
  // LeftOnTheShore() does not count them.
  EXPECT_EQ(handler->GetActiveSoldiersCount() + handler->GetActiveBoatCount() + handler->GetActiveShipCount() +
                handler->GetActiveJeepCount() + handler->GetActiveHelicopterCount(),
            0);
  // Leaving the warzone must not put the saved level back to 0.
  EXPECT_EQ(SavedKeys::CurrentWarzoneLevel.Get(), 1);
  Ref<GameObject> home = GameObject::Find("Teleport Home");
  ASSERT_TRUE(home && skins->SelectedPlayer);
  EXPECT_TRUE(skins->SelectedPlayer->activeSelf());
  EXPECT_LT((skins->SelectedPlayer->transform().position() - home->transform().position()).magnitude(), 2);
  // Another 1500 steps give any landing still scheduled at the exit time to show itself.
  run.Step(30 * 50);
  EXPECT_EQ(LeftOnTheShore(), 0) << "craft or soldiers arrived after the exit";
  EXPECT_EQ(handler->GetActiveSoldiersCount(), 0);
}

}  // namespace

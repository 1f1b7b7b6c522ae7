// The shipped run of the hero's managers, played from the start of the game with the kits
// attached as a headless run of the executable attaches them: the boy's scene reached from the
// menu, a power chosen, its empty counter's refill offer, a gun taken and put away, and the walk
// into the home.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "shell/SavedKeys.h"
#include "support/SplashRun.h"

namespace {

class HeroManagersRun : public testsupport::SplashRun {};

TEST_F(HeroManagersRun, ChoosesAPowerMeetsItsRefillOfferTakesAGunAndWalksIntoTheHome) {
  run_->Load();
  EXPECT_EQ(run_->Play("hero_managers.txt"), 0);
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  bool refillShown = false, gunOut = false;
  const auto scene = [] { return engine::SceneManager::GetActiveScene().buildIndex; };
  for (int frame = 0; frame < 118 * 50; ++frame) {
    t_->Step();
    if (scene() != 2 || !RQ_HeroPlayerSkinsHandler::Instance) continue;
    skins = RQ_HeroPlayerSkinsHandler::Instance.get();
    if (skins->AbilitiesRecountPannel && skins->AbilitiesRecountPannel->activeSelf()) refillShown = true;
    if (skins->EquipGunBool && skins->PlayerShootingControls->activeSelf()) gunOut = true;
  }
  ASSERT_TRUE(skins) << t_->log().Dump();
  const auto& log = t_->log();
  EXPECT_TRUE(log.Contains("Scene loaded: GameplayBoy (2)"));
  EXPECT_TRUE(log.Contains("FB_GamePlay"));
  EXPECT_TRUE(log.Contains("FB_Abilitites2"));
  EXPECT_TRUE(log.Contains("FB_AbilititesButton2"));
  bool failed = false, hidden = false, inGameplay = false;
  for (const auto& e : log.entries()) {
    failed = failed || e.text.find("FAILED") != std::string::npos;
    if (e.text == "Scene loaded: GameplayBoy (2)") inGameplay = true;
    if (inGameplay && e.text == "Quillmarks >> Hiding Applovin Medium Banner") hidden = true;
  }
  EXPECT_FALSE(failed);
  EXPECT_TRUE(hidden);  // the menu's loading banner does not stay over the town
  EXPECT_TRUE(refillShown);
  EXPECT_TRUE(gunOut);
  EXPECT_EQ(skins->AreaRageCounter, 0);
  EXPECT_EQ(skins->AbilityCounter, 2);
  EXPECT_FALSE(skins->EquipGunBool);
  EXPECT_TRUE(skins->EnterHomeBool);
  EXPECT_TRUE(skins->EnterHomeControls->activeSelf());
  EXPECT_FALSE(skins->ThirdPersonControls->activeSelf());
  // The events reach the analytics file too.
  std::ifstream events(run_->dataDir() + "/analytics/analytics_a.jsonl");
  std::stringstream lines;
  lines << events.rdbuf();
  EXPECT_NE(lines.str().find("FB_AbilititesButton2"), std::string::npos);
  EXPECT_NE(lines.str().find("FB_GamePlay"), std::string::npos);
}

}  // namespace

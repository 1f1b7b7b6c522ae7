// The shipped run of the hero's managers, played from the start of the game with the kits
// attached as a headless run of the executable attaches them: the boy's scene reached from the
// menu, a power chosen, its empty counter's refill offer, a gun taken and put away, and the walk
// into the home.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "kits/vin/VirtualInput.h"
#include "sdk/kit/EngineBridge.h"
#include "sdk/kit/Env.h"
#include "sdk/wd/Watchdog.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "shell/SavedKeys.h"
#include "support/KitReset.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

class HeroManagersRun : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::Env::Reset();
    testsupport::ResetKits();
    t_ = std::make_unique<engine::testing::TestEngine>();
    t_->SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    kit::BridgeOptions bridge;
    bridge.dataDir = dataDir_.str();
    bridge.installCrashHandlers = false;
    bridge.virtualTime = true;
    bridge.unattended = true;
    kit::AttachToEngine(t_->engine(), bridge);
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    content::RegisterGame(t_->engine());
  }
  void TearDown() override {
    testsupport::ResetKits();
    t_.reset();
    kit::Env::Reset();
    kit::wd::Shutdown();
  }
  static engine::InputScript Shipped(const char* name) {
    std::ifstream file(engine::Application::contentPath() + "/input/" + name);
    EXPECT_TRUE(file) << name;
    std::stringstream text;
    text << file.rdbuf();
    return engine::InputScript::Parse(text.str(), name);
  }

  testsupport::TempDir dataDir_{"herotown-managers"};
  std::unique_ptr<engine::testing::TestEngine> t_;
};

TEST_F(HeroManagersRun, ChoosesAPowerMeetsItsRefillOfferTakesAGunAndWalksIntoTheHome) {
  engine::InputScript script = Shipped("hero_managers.txt");
  EXPECT_EQ(script.badLines(), 0);
  t_->engine().LoadSceneNow(0);
  engine::InputModule::Get().Play(std::move(script));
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
  std::ifstream events(dataDir_.str() + "/analytics/analytics_a.jsonl");
  std::stringstream lines;
  lines << events.rdbuf();
  EXPECT_NE(lines.str().find("FB_AbilititesButton2"), std::string::npos);
  EXPECT_NE(lines.str().find("FB_GamePlay"), std::string::npos);
}

}  // namespace

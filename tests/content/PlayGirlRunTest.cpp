// The shipped run of a new player reaching the girl hero, played from the start of the game
// with the kits attached as a headless run of the executable attaches them (shipped tuning,
// no one to close an advert by default): the hero selection, the unlock by the simulator's
// rewarded test advert, SELECT and PLAY, all as clicks and keys.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "kits/vin/VirtualInput.h"
#include "sdk/kit/EngineBridge.h"
#include "sdk/kit/Env.h"
#include "sdk/wd/Watchdog.h"
#include "shell/SavedKeys.h"
#include "support/KitReset.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

class PlayGirlRun : public ::testing::Test {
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

  testsupport::TempDir dataDir_{"herotown-girl"};
  std::unique_ptr<engine::testing::TestEngine> t_;
};

TEST_F(PlayGirlRun, UnlocksGirlOneByVideoAndPlaysHerScene) {
  engine::InputScript script = Shipped("play_girl.txt");
  EXPECT_EQ(script.badLines(), 0);
  t_->engine().LoadSceneNow(0);
  engine::InputModule::Get().Play(std::move(script));
  bool rewardedShown = false;
  const auto scene = [] { return engine::SceneManager::GetActiveScene().buildIndex; };
  ASSERT_TRUE(t_->RunUntil(
      [&] {
        if (auto card = kit::adsim::ShowingCard(); card && card->rewarded()) rewardedShown = true;
        return scene() == 3;
      },
      60 * 50))
      << t_->log().Dump();
  EXPECT_TRUE(rewardedShown);
  EXPECT_TRUE(t_->log().Contains("Hero unlocked: GIRL 1"));
  EXPECT_TRUE(t_->log().Contains("Scene loaded: GameplayGirl (3)"));
  EXPECT_EQ(SavedKeys::HeroUnlock(1).Get(), 1);
  EXPECT_EQ(SavedKeys::Gender.Get(), "Girl");
  EXPECT_EQ(SavedKeys::SelectedCharacterIndex.Get(), 1);
  EXPECT_EQ(SavedKeys::SelectedCharacter.Get(), 1);
}

}  // namespace

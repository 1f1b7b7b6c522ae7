// The shipped run of a new player reaching the girl hero, played from the start of the game
// with the kits attached as a headless run of the executable attaches them (shipped tuning,
// no one to close an advert by default): the hero selection, the unlock by the simulator's
// rewarded test advert, SELECT and PLAY, all as clicks and keys.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "shell/SavedKeys.h"
#include "support/KitReset.h"
#include "support/SplashRun.h"

namespace {

class PlayGirlRun : public testsupport::SplashRun {};

TEST_F(PlayGirlRun, UnlocksGirlOneByVideoAndPlaysHerScene) {
  run_->Load();
  EXPECT_EQ(run_->Play("play_girl.txt"), 0);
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

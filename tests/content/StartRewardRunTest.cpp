// The shipped start-reward run from the splash on a fresh game: CLAIM pays the pocket of coins
// into the wallet that lives through the run; the second tap lands on the calendar's CLAIM,
// open under the start reward, and pays day 1.
#include <gtest/gtest.h>

#include "content/ui/MenuRewards.h"
#include "shell/CoinManager.h"
#include "shell/SavedKeys.h"
#include "support/SplashRun.h"

namespace {

class StartRewardRun : public testsupport::SplashRun {};

TEST_F(StartRewardRun, TheClaimsPayThePocketOfCoinsAndTheFirstDay) {
  run_->Load();
  EXPECT_EQ(run_->Play("start_reward.txt"), 0);
  ASSERT_TRUE(t_->RunUntil([&] { return t_->log().Contains("Start Reward Claimed: coins_small"); }, 20 * 50))
      << t_->log().Dump();
  t_->Step(3 * 50);  // past the second tap
  EXPECT_EQ(t_->log().Count("Start Reward Claimed: coins_small"), 1);
  EXPECT_EQ(t_->log().Count("Claimed reward for day 0!"), 1);
  ASSERT_TRUE(CoinManager::Instance);
  const int paid = CoinManager::kStartingCoins + content::ui::StartRewardCoins()[0] + content::ui::CalendarDayCoins()[0];
  EXPECT_EQ(CoinManager::Instance->coins, paid);
  EXPECT_EQ(SavedKeys::Coins.Get(), paid);
}

}  // namespace

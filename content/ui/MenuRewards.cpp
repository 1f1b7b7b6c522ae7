#include "content/ui/MenuRewards.h"

#include "shell/CoinManager.h"
#include "shell/DailyRewardManager.h"
#include "shell/DailyRewardSystem.h"

namespace content::ui {

namespace {
// The wallet outlives the menu, so the payment goes to the live one, never to this scene's copy.
void Pay(const std::vector<int>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return;
  if (CoinManager* wallet = CoinManager::Instance.get()) wallet->AddCoins(table[static_cast<std::size_t>(index)]);
}
}  // namespace

const std::vector<int>& StartRewardCoins() {
  static const std::vector<int> coins = {250, 1000, 500};  // pocket, gift box (video), super star
  return coins;
}

const std::vector<int>& CalendarDayCoins() {
  static const std::vector<int> coins = {100, 150, 200, 250, 300, 400, 1000};  // the last day is the star
  return coins;
}

void PayStartRewards(DailyRewardManager& manager) {
  manager.onRewardGranted.AddListener([](int index) { Pay(StartRewardCoins(), index); });
}

void PayCalendarDays(DailyRewardSystem& calendar) {
  calendar.onDayClaimed.AddListener([](int day) { Pay(CalendarDayCoins(), day); });
}

}  // namespace content::ui

#pragma once
// What the menu's claims pay: the start rewards in the order they are offered and the calendar's
// days, in coins. Paid only once a claim is granted, so a failed video pays nothing.
#include <vector>

class DailyRewardManager;
class DailyRewardSystem;

namespace content::ui {

const std::vector<int>& StartRewardCoins();  // one per start reward
const std::vector<int>& CalendarDayCoins();  // one per calendar day

// Binds the payment to each panel's grant; an index past its table pays nothing.
void PayStartRewards(DailyRewardManager& manager);
void PayCalendarDays(DailyRewardSystem& calendar);

}  // namespace content::ui

#include "services/ads/Reward_Video_Loading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/Ads_Manager.h"
#include "shell/SavedKeys.h"

engine::Ref<Reward_Video_Loading> Reward_Video_Loading::ins;

namespace {

constexpr float kLoadingSeconds = 8;

int CoinsFor(int total) {
  if (total <= 1000) return 400;
  if (total <= 4000) return 1000;
  return 2000;
}

}  // namespace

void Reward_Video_Loading::Reflect(engine::TypeBuilder<Reward_Video_Loading>& t) {
  t.Op("GiveReward", &Reward_Video_Loading::GiveReward);
}

void Reward_Video_Loading::OnEnable() {
  ins = this;
  check = false;
  Loading_Time = kLoadingSeconds;
  progress_ = 0;
  if (auto* bar = Bar.get()) bar->SetFillAmount(0);
  // The scene behind runs while the bar fills; what it had before comes back when the panel goes.
  timeScaleBefore_ = engine::Time::timeScale();
  holdingTimeScale_ = true;
  engine::Time::SetTimeScale(1);
}

void Reward_Video_Loading::Update() {
  if (check) return;
  // Real time: the bar fills in eight seconds even in a paused game.
  if (progress_ < 1) progress_ = std::min(1.0f, progress_ + engine::Time::unscaledDeltaTime() / Loading_Time);
  if (auto* bar = Bar.get()) bar->SetFillAmount(progress_);
  if (progress_ < 1) return;
  check = true;
  // Hidden first, so the advert keeps (and gives back) the game's own time scale.
  gameObject().SetActive(false);
  if (Ads_Manager::Instance) Ads_Manager::Instance->ShowRewardedVideo(RewardUserDelegate(*this, [this] { GiveReward(); }));
}

void Reward_Video_Loading::OnDisable() {
  if (!holdingTimeScale_) return;
  holdingTimeScale_ = false;
  engine::Time::SetTimeScale(timeScaleBefore_);
}

void Reward_Video_Loading::OnDestroy() {
  if (ins.get() == this) ins.reset();
}

void Reward_Video_Loading::GiveReward() {
  engine::Log::Info("Reward is given");
  if (!Reward_2X) return;
  if (auto* text = Notification.get()) text->text = "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED ";
  int total = SavedKeys::TotalCoins.Get();
  SavedKeys::TotalCoins.Set(total + CoinsFor(total));
  if (auto* panel = MessagePanel.get()) panel->SetActive(true);
}

/*
 * Offers one reward from a list, pulses its content and moves a saved index on when it is claimed.
 * A claim goes from OnClaim either straight to GrantReward or through a rewarded advert, whose
 * request number ties the advert manager's events to this claim. A failed advert leads to
 * ResetClaim, which makes the button usable again.
 */
#include "shell/DailyRewardManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/ads/Ads_Manager.h"
#include "shell/AudioManager.h"
#include "shell/SavedKeys.h"

void DailyRewardManager::Reflect(engine::TypeBuilder<DailyRewardManager>& t) {
  t.Op("OnClaim", &DailyRewardManager::OnClaim)
      .Op("GrantReward", &DailyRewardManager::GrantReward)
      .Op("ResetClaim", &DailyRewardManager::ResetClaim);
}

void DailyRewardManager::Start() {
  // The marker lives on the audio manager, so the panel is opened here once per manager, not on
  // every Start.
  if (AudioManager::instance && AudioManager::instance->dailyRewardIndex == 0) {
    if (panelRoot) panelRoot->SetActive(true);
    AudioManager::instance->dailyRewardIndex = 1;
  }
  LoadCurrentReward();
  // Only our own earlier binding goes: the menu's click sound on the same button stays,
  // whichever of us started first.
  if (claimButton) {
    if (claimListener_) claimButton->onClick.RemoveListener(claimListener_);
    claimListener_ = claimButton->onClick.AddListener([this] { OnClaim(); });
  }
}

void DailyRewardManager::LoadCurrentReward() {
  // Update scales just the selected content, so the others are put back to normal size here.
  for (const Reward& r : rewards)
    if (r.rewardContentGameObject) r.rewardContentGameObject->transform().SetLocalScale(engine::Vector3::one);
  if (rewards.empty()) return;
  // A saved index outside the list is pulled in: 9 with seven rewards becomes 6.
  const int index = std::clamp(SavedKeys::StartRewardCurrentIndex.Get(), 0, static_cast<int>(rewards.size()) - 1);
  selectedIndex_ = index;
  selectedReward = rewards[static_cast<std::size_t>(index)];
  if (selectedReward.rewardContentGameObject) selectedTransform = &selectedReward.rewardContentGameObject->transform();
}

void DailyRewardManager::Update() {
  if (!selectedTransform) return;
  // Maps the sine from -1..1 to 0..1. With a pulseScale of 1.2, s values of 0, 0.5 and 1 give
  // scales of 1, 1.1 and 1.2.
  const float s = std::clamp(std::sin(engine::Time::time() * pulseSpeed) * 0.5f + 0.5f, 0.0f, 1.0f);
  const float scale = 1 + (pulseScale - 1) * s;
  selectedTransform->SetLocalScale({scale, scale, scale});
}

void DailyRewardManager::OnClaim() {
  // Blocks a second claim while one is open; the flag stays set after a grant, and ResetClaim
  // clears it.
  if (claiming) return;
  claiming = true;
  if (claimButton) claimButton->SetInteractable(false);
  if (!selectedReward.requiresAd) {
    GrantReward();
    return;
  }
  ShowRewardedAd([this] { GrantReward(); }, [this] { ResetClaim(); });
}

void DailyRewardManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail) {
  if (!Ads_Manager::Instance) {
    if (onSuccess) onSuccess();
    return;
  }
  RewardUserDelegate reward(*this, [onSuccess] {
    if (onSuccess) onSuccess();
  });
  // Watched before the call: "empty" and the interstitial entries answer inside it.
  WatchRequest(reward.request(), std::move(onFail));
  // Moved only now, after its request number has been read for the watch.
  Ads_Manager::Instance->ShowRewardedAdsInSequence(std::move(reward));
}

void DailyRewardManager::WatchRequest(std::uint64_t request, std::function<void()> onFail) {
  // A new watch replaces the earlier one, so listeners do not pile up.
  StopWatching();
  Ads_Manager& ads = *Ads_Manager::Instance;
  watchedAds_ = engine::Ref<Ads_Manager>(ads);
  watchedRequest_ = request;
  auto ended = [this, onFail](std::uint64_t r, bool granted) {
    // Both events carry a request number; results for other requests are ignored.
    if (r != watchedRequest_) return;
    StopWatching();
    // A granted closing needs nothing here, because the reward arrives through the delegate's own
    // callback.
    if (!granted && onFail) onFail();
  };
  closedListener_ = ads.onRewardedClosed.AddListener(ended);
  failedListener_ = ads.onRewardedFailedToShow.AddListener([ended](std::uint64_t r) { ended(r, false); });
}

void DailyRewardManager::StopWatching() {
  watchedRequest_ = 0;
  // The manager may be gone before this object; the Ref then yields null and there is nothing to
  // unsubscribe from.
  if (Ads_Manager* ads = watchedAds_.get()) {
    ads->onRewardedClosed.RemoveListener(closedListener_);
    ads->onRewardedFailedToShow.RemoveListener(failedListener_);
  }
  watchedAds_.reset();
  closedListener_ = failedListener_ = 0;
}

void DailyRewardManager::OnDestroy() { StopWatching(); }

void DailyRewardManager::GrantReward() {
  engine::Log::Info("Start Reward Claimed: " + selectedReward.rewardId);
  const int index = SavedKeys::StartRewardCurrentIndex.Get();
  // Wraps at the end: with seven rewards, index 2 moves to 3 and index 6 back to 0.
  const int next = index + 1 >= static_cast<int>(rewards.size()) ? 0 : index + 1;
  SavedKeys::StartRewardCurrentIndex.Set(next);
  SavedKeys::Flush();
  if (panelRoot) panelRoot->SetActive(false);
  // Listeners get the index of the reward just claimed, as the saved key already points to the
  // next one.
  onRewardGranted.Invoke(selectedIndex_);
}

void DailyRewardManager::ResetClaim() {
  claiming = false;
  if (claimButton) claimButton->SetInteractable(true);
}

#pragma once
// The start-reward panel: opens once per audio-manager lifetime and walks through a list of
// rewards, one claim at a time. Every reward's content shows; the one on offer pulses. A reward
// may need a rewarded video.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

class Ads_Manager;

struct Reward {
  std::string rewardId;  // for the log
  engine::Ref<engine::GameObject> rewardContentGameObject;
  bool requiresAd = false;
};

class DailyRewardManager : public engine::Behaviour {
  ENGINE_COMPONENT(DailyRewardManager, engine::Behaviour)
 public:
  std::vector<Reward> rewards;
  engine::Ref<engine::GameObject> panelRoot;
  engine::Ref<engine::Button> claimButton;
  float pulseScale = 1.15f;
  float pulseSpeed = 4;
  Reward selectedReward;
  engine::Ref<engine::Transform> selectedTransform;
  bool claiming = false;
  // Runs once a claim is granted (never when its video fails), with the granted reward's index;
  // the menu's content pays the reward through it.
  engine::Event<int> onRewardGranted;
  static constexpr const char* CURRENT_INDEX = "START_REWARD_CURRENT_INDEX";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnClaim();
  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail);
  void GrantReward();
  void ResetClaim();

  static void Reflect(engine::TypeBuilder<DailyRewardManager>& t);

 private:
  void LoadCurrentReward();
  // The advertising manager's word on our rewarded request: closed without its reward, or not
  // shown at all, gives the claim button back.
  void WatchRequest(std::uint64_t request, std::function<void()> onFail);
  void StopWatching();

  int selectedIndex_ = 0;
  engine::Ref<Ads_Manager> watchedAds_;
  std::uint64_t watchedRequest_ = 0;
  int closedListener_ = 0, failedListener_ = 0;
  int claimListener_ = 0;
};

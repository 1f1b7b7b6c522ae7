#pragma once
// The start-reward panel: opens once per audio-manager lifetime and walks through a list of
// rewards, one claim at a time. A reward may need a rewarded video.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

struct Reward {
  std::string rewardId;  // for the log
  engine::Ref<engine::GameObject> rewardContentGameObject;
  bool requiresAd = false;
};

class DailyRewardManager : public engine::Behaviour {
  ENGINE_COMPONENT(DailyRewardManager, engine::Behaviour)
 public:
  // The sequencer reports grants only; an advert that came up and went, or never came up,
  // without a grant gives the claim button back.
  static constexpr float kAdShowTimeout = 3.0f;  // real seconds for the advert to come up
  static constexpr float kAdGrantGrace = 1.0f;   // after it closes (one network grants 0.5 s later)

  std::vector<Reward> rewards;
  engine::Ref<engine::GameObject> panelRoot;
  engine::Ref<engine::Button> claimButton;
  float pulseScale = 1.15f;
  float pulseSpeed = 4;
  Reward selectedReward;
  engine::Ref<engine::Transform> selectedTransform;
  bool claiming = false;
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
  engine::Routine WatchAdvert(std::function<void()> onFail);
  void StopWatching();

  bool adGranted_ = false;
  bool adCameUp_ = false;
  int frameHook_ = 0;
  int claimListener_ = 0;
};

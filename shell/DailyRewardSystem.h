#pragma once
// The daily-reward calendar: moves on one day per calendar day (or 24 hours) and lets the
// player claim the current day once. Earlier days never claimed are forfeited.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

struct DailyReward {
  engine::Ref<engine::GameObject> yellowRewardImage;  // the day's base look
  engine::Ref<engine::GameObject> blueRewardImage;    // claimed during this visit
  engine::Ref<engine::GameObject> greenRewardImage;   // claimable now
  engine::Ref<engine::GameObject> particleEffect;
};

class DailyRewardSystem : public engine::Behaviour {
  ENGINE_COMPONENT(DailyRewardSystem, engine::Behaviour)
 public:
  std::vector<DailyReward> rewards;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::GameObject> rewardPanel;
  std::vector<bool> claimedRewards;
  int currentDayIndex = 0;
  engine::DateTime lastClaimTime;
  // Runs once a day is claimed, with its index; the menu's content pays the day through it.
  engine::Event<int> onDayClaimed;
  static constexpr const char* LastClaimTimeKey = "LastClaimTime";

  void Start() override;
  void ClaimReward();

  // Saved times are ISO-8601; older saves hold the device's date-time text. A time that
  // cannot be read counts as a day ago, so the calendar moves on instead of sticking.
  static engine::DateTime ReadSavedTime(const std::string& text, const engine::DateTime& now);
  static std::vector<bool> ParseClaims(const std::string& text, std::size_t days);
  static std::string JoinClaims(const std::vector<bool>& claims);

  static void Reflect(engine::TypeBuilder<DailyRewardSystem>& t) { t.Op("ClaimReward", &DailyRewardSystem::ClaimReward); }

 private:
  int dayCount() const { return static_cast<int>(rewards.size()); }
  void LoadClaims();
  void SaveClaims();
  void SaveTime();
  void LayOut();
  void UpdateClaimButton();
};

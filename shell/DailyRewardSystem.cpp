/*
 * Keeps the daily calendar in saved keys and moves it at most one day each time the component
 * starts. Start reads the claims, day index and last time, advances the day if enough time has
 * passed, marks earlier days as used, writes the result back and sets the button. ClaimReward then
 * takes the current day, stores it and tells the listeners. Claims are held one per reward entry,
 * so an index must be checked against the reward count before it is used on either list.
 */
#include "shell/DailyRewardSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "shell/SavedKeys.h"

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower and isspace are undefined for negative char values, which bytes
  // above 127 can be.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

engine::DateTime DailyRewardSystem::ReadSavedTime(const std::string& text, const engine::DateTime& now) {
  // No saved time gives a difference of zero, so a first start stays on its day.
  if (text.empty()) return now;
  if (auto iso = engine::DateTime::ParseIso(text)) return *iso;
  if (auto local = engine::DateTime::Parse(text)) return *local;
  // Exactly 24 hours back meets the "at least 24 hours" test in Start, so unreadable text moves
  // the calendar on by one day.
  return now.AddHours(-24);
}

std::vector<bool> DailyRewardSystem::ParseClaims(const std::string& text, std::size_t days) {
  std::vector<bool> claims(days, false);
  std::size_t day = 0, start = 0;
  // Days the text doesn't cover stay false and extra fields are ignored. "True,False" for three
  // days reads 0 to 4 as true and 5 to 10 as false, then start is 11, past the size of 10, so the
  // third day stays false.
  while (day < days && start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    claims[day++] = EqualsNoCase(Trim(std::string_view(text).substr(start, comma - start)), "True");
    start = comma + 1;
  }
  return claims;
}

std::string DailyRewardSystem::JoinClaims(const std::vector<bool>& claims) {
  std::string out;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    if (i) out += ',';
    out += claims[i] ? "True" : "False";
  }
  return out;
}

void DailyRewardSystem::Start() {
  // Must run before LayOut, which writes into claimedRewards by day and needs it sized to the
  // rewards.
  LoadClaims();
  currentDayIndex = SavedKeys::CurrentDayIndex.Get();
  const engine::DateTime now = engine::Application::nowLocal();
  // Either test below is enough: a time saved at 23:50 and a start at 00:10 are 20 minutes apart,
  // yet the date has changed and the day moves on.
  lastClaimTime = ReadSavedTime(SavedKeys::LastClaimTime.Get(), now);

  // At most one day per start, however long the player was away.
  if (now - lastClaimTime >= engine::TimeSpan::FromHours(24) || now.date() > lastClaimTime.date()) {
    // The last day is never passed; the time is still renewed below.
    if (currentDayIndex < dayCount() - 1) {
      ++currentDayIndex;
      SavedKeys::CurrentDayIndex.Set(currentDayIndex);
    }
    lastClaimTime = now;
    SaveTime();
  }
  LayOut();
  SaveClaims();
  SavedKeys::CurrentDayIndex.Set(currentDayIndex);
  SavedKeys::Flush();
  UpdateClaimButton();
}

void DailyRewardSystem::LoadClaims() {
  if (SavedKeys::ClaimedRewards.Exists()) {
    const std::string text = SavedKeys::ClaimedRewards.Get();
    claimedRewards = ParseClaims(text, rewards.size());
    engine::Log::Info("Claimed rewards loaded: " + text);
    return;
  }
  claimedRewards.assign(rewards.size(), false);
  engine::Log::Info("No claimed rewards found, initializing to default.");
}

void DailyRewardSystem::SaveClaims() {
  const std::string text = JoinClaims(claimedRewards);
  SavedKeys::ClaimedRewards.Set(text);
  engine::Log::Info("Claimed rewards saved: " + text);
}

void DailyRewardSystem::SaveTime() { SavedKeys::LastClaimTime.Set(lastClaimTime.ToIsoString()); }

void DailyRewardSystem::LayOut() {
  for (int i = 0; i < dayCount(); ++i) {
    // Marking passed days as claimed is what forfeits them. It changes the claims, so Start saves
    // them after this call.
    if (i < currentDayIndex) claimedRewards[static_cast<std::size_t>(i)] = true;
    const DailyReward& day = rewards[static_cast<std::size_t>(i)];
    SetActive(day.blueRewardImage, false);
    SetActive(day.greenRewardImage, i == currentDayIndex);
    SetActive(day.particleEffect, i == currentDayIndex);
  }
}

void DailyRewardSystem::UpdateClaimButton() {
  const bool claimable = currentDayIndex >= 0 && currentDayIndex < dayCount() &&
                         !claimedRewards[static_cast<std::size_t>(currentDayIndex)];
  if (claimButton) claimButton->gameObject().SetActive(claimable);
  SetActive(rewardPanel, claimable);
}

void DailyRewardSystem::ClaimReward() {
  // Repeats the button's own test, because this can also be called by its registered name while
  // the button is hidden.
  if (currentDayIndex < 0 || currentDayIndex >= dayCount() || claimedRewards[static_cast<std::size_t>(currentDayIndex)]) {
    engine::Log::Info("No reward available to claim or already claimed!");
    return;
  }
  claimedRewards[static_cast<std::size_t>(currentDayIndex)] = true;
  const DailyReward& day = rewards[static_cast<std::size_t>(currentDayIndex)];
  SetActive(day.blueRewardImage, true);
  SetActive(day.greenRewardImage, false);
  SetActive(day.particleEffect, false);
  SetActive(rewardPanel, false);
  lastClaimTime = engine::Application::nowLocal();
  SaveClaims();
  SavedKeys::CurrentDayIndex.Set(currentDayIndex);
  SaveTime();
  // The claim is flushed before the listeners run, so whatever they do, the day is already stored
  // as taken.
  SavedKeys::Flush();
  engine::Log::Info("Claimed reward for day " + std::to_string(currentDayIndex) + "!");
  UpdateClaimButton();
  onDayClaimed.Invoke(currentDayIndex);
}

// Advertising manager: the advert sequencer (selection screens, gameplay, rewarded lists).
#include <cctype>

#include "services/ads/Ads_Manager.Internal.h"

namespace {

constexpr const char* kEmpty = "empty";

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// Before use a cursor outside the list starts again at 0.
int Cursor(int& cursor, std::size_t size) {
  if (cursor < 0 || cursor >= static_cast<int>(size)) cursor = 0;
  return cursor;
}

// From the position just handled, whatever the entry did meanwhile.
void Advance(int& cursor, int handled, std::size_t size) { cursor = handled == static_cast<int>(size) - 1 ? 0 : handled + 1; }

}  // namespace

std::vector<std::string> Ads_Manager::ParseNames(std::string_view sequence) {
  if (sequence.empty()) return {"max"};
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = sequence.find(',', start);
    std::string piece = Trim(sequence.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    names.push_back(piece.empty() ? "max" : piece);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return names;
}

void Ads_Manager::GetAdSequencesForInterstitialForSelectionScreen() {
  selectionScreenInterstitialAdsArray = ParseNames(selection_screens_ad_sequence);
}
void Ads_Manager::GetAdSequencesForInterstitialForGameplay() {
  gameplayInterstitialAdsArray = ParseNames(gameplay_interstitial_sequence);
}
void Ads_Manager::GetAdSequencesForRewardedForGameplay() { rewardedAdsArray = ParseNames(rewarded_sequence); }

void Ads_Manager::GiveRewardOnEmpty(RewardUserDelegate reward) {
  // Granted at once; the pending reward of an advert on screen stays that advert's.
  RewardedClosedAtOnce(std::move(reward));
}

namespace {

void DispatchInterstitialEntry(Ads_Manager& m, const std::string& entry) {
  if (entry.empty() || entry == "max") m.ShowInterstitial();
  else if (entry == "admob") m.ShowAdmobInterstitial();
}

}  // namespace

void Ads_Manager::DispatchRewardedEntry(const std::string& entry, RewardUserDelegate reward) {
  if (entry == "admobint") {
    ShowAdmobInterstitial();
    RewardedClosedAtOnce(std::move(reward));  // the reward does not wait for the advert
  } else if (entry == "admobri") {
    ShowAdmobRewardedInterstitialAd(std::move(reward));
  } else if (entry == "admobrv") {
    ShowAdmobRewardedAd(std::move(reward));
  } else if (entry == "maxint") {
    ShowInterstitial();
    RewardedClosedAtOnce(std::move(reward));
  } else if (entry == "maxrv") {
    ShowRewardedVideo(std::move(reward));
  } else {
    RewardedFailed(reward);  // not an entry we know: nothing shown, no reward
  }
}

void Ads_Manager::ShowGameplayAdsInSequence() {
  auto& list = gameplayInterstitialAdsArray;
  if (list.empty()) return;
  int i = Cursor(gameplayAdIndex, list.size());
  const std::string entry = list[i];
  DispatchInterstitialEntry(*this, entry);
  Advance(gameplayAdIndex, i, list.size());
}

void Ads_Manager::ShowSelectionScreenAdsInSequence() {
  auto& list = selectionScreenInterstitialAdsArray;
  if (list.empty()) return;
  int i = Cursor(selectionAdIndex, list.size());
  const std::string entry = list[i];
  if (i == 0 && entry != kEmpty) {
    if (IsInterstitialAdAvailableOfHighECPM() && !onlyOnceInterstitialHighECPM && need_high_ecpm_ads)
      ShowAdmobInterstitialHighECPM();
    else
      DispatchInterstitialEntry(*this, entry);
    onlyOnceInterstitialHighECPM = true;
  } else if (i == 1 && entry != kEmpty) {
    if (IsInterstitialAdAvailableOfMediumECPM() && !onlyOnceInterstitialMediumECPM && need_high_ecpm_ads)
      ShowAdmobInterstitialMediumECPM();
    else
      DispatchInterstitialEntry(*this, entry);
    onlyOnceInterstitialMediumECPM = true;
  } else {
    DispatchInterstitialEntry(*this, entry);
  }
  Advance(selectionAdIndex, i, list.size());
}

void Ads_Manager::ShowRewardedAdsInSequence(RewardUserDelegate reward) {
  auto& list = rewardedAdsArray;
  if (list.empty()) {
    RewardedFailed(reward);  // not started yet: nothing to show
    return;
  }
  int i = Cursor(rewardedAdIndex, list.size());
  const std::string entry = list[i];
  const std::size_t size = list.size();
  // A tier's chance is spent after its dispatch ("empty" spends it first), so a reward granted
  // inside the dispatch that asks again finds the chance still open, and the cursor unmoved.
  if (i == 0 && !onlyOnceRewardedHighECPM) {
    if (entry == kEmpty) {
      onlyOnceRewardedHighECPM = true;
      GiveRewardOnEmpty(std::move(reward));
    } else {
      if (rewardedAdHighECPM && need_high_ecpm_ads) ShowAdmobRewardedAdHighECPM(std::move(reward));
      else DispatchRewardedEntry(entry, std::move(reward));
      onlyOnceRewardedHighECPM = true;
    }
  } else if (i == 1 && !onlyOnceRewardedMediumECPM) {
    if (entry == kEmpty) {
      onlyOnceRewardedMediumECPM = true;
      GiveRewardOnEmpty(std::move(reward));
    } else {
      if (rewardedAdMediumECPM && need_high_ecpm_ads) ShowAdmobRewardedAdMediumECPM(std::move(reward));
      else DispatchRewardedEntry(entry, std::move(reward));
      onlyOnceRewardedMediumECPM = true;
    }
  } else if (entry == kEmpty) {
    GiveRewardOnEmpty(std::move(reward));
  } else {
    DispatchRewardedEntry(entry, std::move(reward));
  }
  Advance(rewardedAdIndex, i, size);
}

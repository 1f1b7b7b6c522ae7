// Advertising manager: every paid impression reported to analytics, attribution and the second
// analytics service, with running totals and threshold events kept in the settings store.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/anaB/Analytics.h"
#include "sdk/attr/Attribution.h"
#include "services/ads/Ads_Manager.Internal.h"
#include "shell/SavedKeys.h"

using namespace ads_detail;
using engine::Log;
using kit::anaA::Parameter;

namespace {

// Turns each paid event it is given into reports for the analytics and attribution services and
// into saved running totals that fire events at thresholds. Both networks follow one path: report
// the impression, add to the saved revenue, count the impression, then run the checks. Counting
// has to precede the checks, since the threshold events read the saved counts. The checks also
// share the currentAccumulated members, so CheckMaximumRevenue must run before the impression
// checks that read what it left there. The multiplier alters only reported values, never the
// totals.
constexpr double kBannerRepeatWindow = 0.1;
constexpr const char* kUsd = "USD";

void Send(std::string_view name, const std::vector<Parameter>& parameters) {
  kit::anaA::Analytics::LogEvent(name, parameters);
}

// The sum is formed in double and narrowed to float when saved. The threshold totals go through
// SaveTotal instead, which keeps the full double as text.
void Add(const FloatKey& key, double amount) { key.Set(static_cast<float>(key.Get() + amount)); }

void AddOne(const IntKey& key) { key.Set(key.Get() + 1); }

// A key with no readable number in it counts as 0, so a damaged total simply starts again.
double Saved(const StringKey& key) { return ParseDecimal(key.Get()); }

void SaveTotal(const StringKey& key, double total) { key.Set(DecimalText(total)); }

}  // namespace

// The amount is printed in micros as the SDK delivers it, so 2500 stands for 0.0025 of the
// currency.
std::string ads_detail::PaidLine(std::string_view what, const kit::adsA::AdValue& value) {
  return std::string(what) + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
}

// The shortest form reads back to exactly the same double, so a total can be saved and loaded many
// times without drifting. It also ignores the locale, so the decimal sign is always a point, as
// ParseDecimal expects.
std::string ads_detail::DecimalText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The whole text must be one finite number. "1.5" gives 1.5, while "1,5", "1.5x", an empty text
// and "inf" all give 0 rather than the part that could be read.
double ads_detail::ParseDecimal(std::string_view text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0;
  return v;
}

// The match is exact and case-sensitive, and a format not listed here counts as a banner.
SolarAdType Ads_Manager::SolarAdTypeOf(std::string_view format) {
  if (format == "Interstitial") return SolarAdType::Interstitial_Ads;
  if (format == "REWARDED") return SolarAdType::Rewarded_Video_Ads;
  if (format == "BANNER") return SolarAdType::Banner_Ads;
  if (format == "MREC") return SolarAdType::Mrec_Ads;
  if (format == "AppOpen") return SolarAdType::AppOpen_Ads;
  return SolarAdType::Banner_Ads;
}

// Reads the factor from its text setting. "0.5" halves the reported values; text that is not
// entirely a finite number gives 1, which leaves them unchanged. Zero and negative numbers are
// accepted as they stand.
double Ads_Manager::RevenueMultiplier() const {
  float m = 0;
  const std::string& t = revenue_multiplier;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), m);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(m)) return 1;
  return m;
}

// ---- Second network ----

bool Ads_Manager::SmallBannerRepeat(const std::string& unit, double revenue) {
  // The same event delivered twice in a row (both banner handlers) is one impression; the same
  // price again later is another.
  double now = engine::Time::realtimeSinceStartup();
  // Compared before the three members are overwritten below; the other way round every event would
  // match itself.
  bool repeat = unit == id && revenue == rev && now - lastBannerEventAt_ < kBannerRepeatWindow;
  id = unit;
  rev = revenue;
  // Updated for repeats too, so the window runs from the latest event. Equal events at 0.00, 0.08
  // and 0.16 s are one impression, although the last comes more than 0.1 s after the first.
  lastBannerEventAt_ = now;
  return repeat;
}

// Each small banner passes its own flag and reopening time, so a report for one does not silence
// the other.
void Ads_Manager::OnAdRevenuePaidEventBanner1(const std::string& unit, const kit::adsB::AdInfo& info) {
  if (unit == LovinBanner) ReportSmallBannerRevenue(unit, info, showEventBanner, bannerOneReopensAt_);
}

void Ads_Manager::OnAdRevenuePaidEventBanner2(const std::string& unit, const kit::adsB::AdInfo& info) {
  if (unit == LovinBanner2) ReportSmallBannerRevenue(unit, info, showEventBanner2, bannerTwoReopensAt_);
}

// Passes an event on to ReportMaxRevenue unless it is a repeat or its banner's gate is shut. The
// two references are that banner's gate: showEvent says it is open, reopensAt when it opens by
// itself.
void Ads_Manager::ReportSmallBannerRevenue(const std::string& unit, const kit::adsB::AdInfo& info, bool& showEvent,
                                           double& reopensAt) {
  // Asked first because the call also records the event, which has to happen even for one that the
  // gate then drops.
  if (SmallBannerRepeat(unit, info.revenue)) return;
  double now = engine::Time::realtimeSinceStartup();
  // After a report at 10.00 s the gate is shut until 10.10: an event with another price at 10.05
  // is dropped, and one at 10.12 goes through.
  if (!showEvent && now < reopensAt) return;
  showEvent = true;
  // With duplicates allowed the gate is left open, and only the repeat test above still filters.
  if (!send_max_duplicate_revenue) {
    // At most one report per 0.1 s of real time (a paused game's banners still report).
    showEvent = false;
    reopensAt = now + kBannerRepeatWindow;
  }
  ReportMaxRevenue(unit, info, false);
}

// Opens the gate before its time has run out.
void Ads_Manager::EnableBannerOneEventAgain() { showEventBanner = true; }
void Ads_Manager::EnableBannerTwoEventAgain() { showEventBanner2 = true; }

void Ads_Manager::OnAdRevenuePaidEventBannerMRec(const std::string& unit, const kit::adsB::AdInfo& info) {
  if (unit != LovinMRec) return;
  ReportMaxRevenue(unit, info, false);
}
// The interstitial handler is the one that passes true, which adds the design event naming the
// unit.
void Ads_Manager::OnAdRevenuePaidEvent(const std::string& unit, const kit::adsB::AdInfo& info) {
  ReportMaxRevenue(unit, info, true);
}
void Ads_Manager::OnAdRevenuePaidEventAppOpen(const std::string& unit, const kit::adsB::AdInfo& info) {
  ReportMaxRevenue(unit, info, false);
}
void Ads_Manager::OnAdRevenuePaidEventRewarded(const std::string& unit, const kit::adsB::AdInfo& info) {
  ReportMaxRevenue(unit, info, false);
}

// Reports one impression of the second network to each service and feeds the totals. Amounts are
// taken as dollars. With revenue 0.002 and a multiplier of 0.5, analytics and attribution receive
// 0.001, while the saved total and the checks receive 0.002.
void Ads_Manager::ReportMaxRevenue(const std::string& unit, const kit::adsB::AdInfo& info, bool interstitial) {
  double m = RevenueMultiplier();
  double revenue = info.revenue;
  Send("ad_impression", {{"ad_platform", "AppLovin"},
                         {"ad_source", info.networkName},
                         {"ad_unit_name", info.adUnitIdentifier},
                         {"ad_format", info.adFormat},
                         {"value", revenue * m},
                         {"currency", kUsd}});
  SolarMaxOnAdRevenuePaid(info);
  // The saved revenue and the counts must be up to date before RunChecks, because
  // ThresholdParameters reads them back from the store.
  Add(SavedKeys::MaxRevenue, revenue);
  CountImpressions(true);
  RunChecks(revenue);
  if (interstitial) DesignEvent("Max:" + unit);
  kit::attr::AdRevenue report(info.networkName, kit::attr::MediationType::NetworkB);
  report.SetRevenue(revenue * m, kUsd);
  report.AddExtraParameter("ad_unit", unit);
  report.AddExtraParameter("ad_type", info.adFormat);
  kit::attr::Attribution::TrackAdRevenue(report);
}

void Ads_Manager::SolarMaxOnAdRevenuePaid(const kit::adsB::AdInfo& info) {
  SolarAdType type = SolarAdTypeOf(info.adFormat);
  Log::Info(std::string("Quillmarks >> SE Track Impression: ") + SolarAdTypeName(type));
  kit::anaB::ImpressionAttributes a;
  a.adPlatform = info.networkName;
  a.mediationPlatform = "MAX";
  a.adAppId = "ad_appid";
  a.adId = info.adUnitIdentifier;
  a.adType = static_cast<int>(type);
  // Revenue per thousand impressions: 0.002 for this one gives 2. The multiplier is not applied
  // here.
  a.ecpm = info.revenue * 1000;
  a.currency = kUsd;
  a.rendered = true;
  kit::anaB::Analytics::TrackAdImpression(a);
}

// ---- First network ----

void Ads_Manager::OnAdmobAdRevenuePaidEvent(const std::optional<kit::adsA::AdValue>& value,
                                            const std::optional<kit::adsA::ResponseInfo>& response,
                                            const std::string& unitId, const std::string& format) {
  // An event without a value, response info or unit id is dropped whole, so it neither counts as
  // an impression nor adds revenue.
  if (!value || !response || unitId.empty()) return;
  double m = RevenueMultiplier();
  // Micros to whole currency units: 2500 becomes 0.0025.
  double revenue = static_cast<double>(value->valueMicros) / 1'000'000.0;
  const std::string& currency = value->currencyCode;
  std::vector<Parameter> parameters{{"ad_platform", "AdMob"},     {"ad_source", response->adSourceName},
                                    {"ad_unit_name", unitId},     {"ad_format", format},
                                    {"value", revenue * m},       {"currency", currency}};
  // The switch governs this event alone; counting, totals and the other two services go on
  // regardless.
  if (send_admob_duplicate_revenue) Send("ad_impression", parameters);
  CountImpressions(false);
  if (currency == kUsd) {
    Add(SavedKeys::AdmobRevenue, revenue);
    RunChecks(revenue);
  } else {
    // The totals and thresholds are dollars: other currencies are reported as they are, not added.
    Log::Info("Quillmarks >> Admob revenue in " + currency + " not added to the dollar totals: " + DecimalText(revenue));
    // The impression was counted above whatever its currency, so the count thresholds still have
    // to be tested even though the revenue checks are skipped.
    CheckImpressions();
  }
  kit::attr::AdRevenue report(response->adSourceName, kit::attr::MediationType::NetworkA);
  report.SetRevenue(revenue * m, currency);
  report.AddExtraParameter("ad_unit", unitId);
  report.AddExtraParameter("ad_type", format);
  kit::attr::Attribution::TrackAdRevenue(report);
  SolarAdmobOnAdRevenuePaid(unitId, format, *value);
}

void Ads_Manager::SolarAdmobOnAdRevenuePaid(const std::string& unitId, const std::string& format,
                                            const kit::adsA::AdValue& value) {
  kit::anaB::ImpressionAttributes a;
  a.adPlatform = "AdMob";
  a.mediationPlatform = "AdMob";
  a.adAppId = ADMOB_ID.ADMOB_APP_ID;
  a.adId = unitId;
  a.adType = static_cast<int>(SolarAdTypeOf(format));
  // From micros to revenue per thousand impressions, so 2500 gives 2.5, in the event's own
  // currency and without the multiplier.
  a.ecpm = static_cast<double>(value.valueMicros) / 1'000'000.0 * 1000;
  a.currency = value.currencyCode;
  a.rendered = true;
  kit::anaB::Analytics::TrackAdImpression(a);
}

// ---- Totals and thresholds ----

void Ads_Manager::CountImpressions(bool maxNetwork) {
  // Three independent sets of counts, one for each impression threshold. Every impression raises
  // all three, and each set is cleared only when its own threshold is reached. Within a set, the
  // combined count and the network's count rise together.
  for (int counter = 0; counter < 3; ++counter) {
    AddOne(maxNetwork ? SavedKeys::MaxImpressions(counter) : SavedKeys::AdmobImpressions(counter));
    AddOne(SavedKeys::ImpressionAdd(counter));
  }
}

void Ads_Manager::CheckImpressions() {
  CheckMaximumImpression(SavedKeys::ImpressionAdd(0).Get());
  CheckMaximumImpression1(SavedKeys::ImpressionAdd(1).Get());
  CheckMaximumImpression2(SavedKeys::ImpressionAdd(2).Get());
}

// The order matters: CheckMaximumRevenue refreshes the accumulated revenue that the impression
// checks at the end compare and send.
void Ads_Manager::RunChecks(double revenue) {
  CheckMaximumRevenue(revenue);
  CheckMaximumRevenue1(revenue);
  CheckMaximumRevenue2(revenue);
  CheckMaximumRevenueForUS(revenue);
  CheckImpressions();
}

// The two revenue figures are running totals that the checks do not reset, while the impression
// counts belong to the given set and start again with it. The casts pick the parameter's number
// type explicitly.
std::vector<Parameter> Ads_Manager::ThresholdParameters(double value, int counter) const {
  return {{"value", value},
          {"currency", kUsd},
          {"admob_revenue", static_cast<double>(SavedKeys::AdmobRevenue.Get())},
          {"max_revenue", static_cast<double>(SavedKeys::MaxRevenue.Get())},
          {"admob_impressions", static_cast<std::int64_t>(SavedKeys::AdmobImpressions(counter).Get())},
          {"max_impressions", static_cast<std::int64_t>(SavedKeys::MaxImpressions(counter).Get())}};
}

// Keeps two saved totals against the same threshold: one drives the repeat, once and "or" events,
// the other the "and" event. With a threshold of 0.05 and 0.048 saved, a revenue of 0.004 makes
// 0.052; that is sent as the value, and the total restarts at 0, so the extra 0.002 is not carried
// over.
void Ads_Manager::CheckMaximumRevenue(double revenue) {
  custom_revenue = Saved(SavedKeys::RevenueAdd);
  custom_revenueForAnd = Saved(SavedKeys::RevenueAddForAnd);
  currentAccumulatedRevenueForAnd = custom_revenueForAnd + revenue;
  currentAccumulatedRevenue = custom_revenue + revenue;
  if (currentAccumulatedRevenue >= maximum_revenue) {
    auto p = ThresholdParameters(currentAccumulatedRevenue, 0);
    Send("custom_revenue_repeat", p);
    if (SavedKeys::CustomRevenueOnce.Get() == 0) {
      // The flag lives in the settings store, so the event stays a single one across restarts of
      // the game.
      SavedKeys::CustomRevenueOnce.Set(1);
      Send("custom_revenue_once", p);
    }
    CheckOrOperation(p);
    // Only the saved total restarts. The member keeps the crossing value, which the impression
    // checks later in the same pass still need.
    SaveTotal(SavedKeys::RevenueAdd, 0);
  } else {
    SaveTotal(SavedKeys::RevenueAdd, currentAccumulatedRevenue);
  }
  if (currentAccumulatedRevenueForAnd >= maximum_revenue) {
    CheckAndOperation(ThresholdParameters(currentAccumulatedRevenueForAnd, 0));
    // Starts again once reached, like the other totals, so the check fires once per crossing.
    SaveTotal(SavedKeys::RevenueAddForAnd, 0);
  } else {
    SaveTotal(SavedKeys::RevenueAddForAnd, currentAccumulatedRevenueForAnd);
  }
}

// The same accumulate, send and restart cycle with its own total and threshold, reporting the
// second set of impression counts.
void Ads_Manager::CheckMaximumRevenue1(double revenue) {
  custom_revenue_1 = Saved(SavedKeys::RevenueAdd1);
  currentAccumulatedRevenue_1 = custom_revenue_1 + revenue;
  if (currentAccumulatedRevenue_1 >= maximum_revenue_1) {
    Send("custom_revenue_repeat1", ThresholdParameters(currentAccumulatedRevenue_1, 1));
    SaveTotal(SavedKeys::RevenueAdd1, 0);
  } else {
    SaveTotal(SavedKeys::RevenueAdd1, currentAccumulatedRevenue_1);
  }
}

void Ads_Manager::CheckMaximumRevenue2(double revenue) {
  custom_revenue_2 = Saved(SavedKeys::RevenueAdd2);
  currentAccumulatedRevenue_2 = custom_revenue_2 + revenue;
  if (currentAccumulatedRevenue_2 >= maximum_revenue_2) {
    Send("custom_revenue_repeat2", ThresholdParameters(currentAccumulatedRevenue_2, 2));
    SaveTotal(SavedKeys::RevenueAdd2, 0);
  } else {
    SaveTotal(SavedKeys::RevenueAdd2, currentAccumulatedRevenue_2);
  }
}

// Adds every revenue that RunChecks passes on; no country is tested here. The total restarts at
// each crossing, but only the first crossing sends an event.
void Ads_Manager::CheckMaximumRevenueForUS(double revenue) {
  custom_revenueForUS = Saved(SavedKeys::RevenueAddUs);
  currentAccumulatedRevenueForUS = custom_revenueForUS + revenue;
  if (currentAccumulatedRevenueForUS >= maximum_revenue_US) {
    if (SavedKeys::CustomRevenueOnceForUS.Get() == 0) {
      SavedKeys::CustomRevenueOnceForUS.Set(1);
      Send("custom_revenue_US_once", ThresholdParameters(currentAccumulatedRevenueForUS, 0));
    }
    SaveTotal(SavedKeys::RevenueAddUs, 0);
  } else {
    SaveTotal(SavedKeys::RevenueAddUs, currentAccumulatedRevenueForUS);
  }
}

// Works on the first set of counts and, on reaching the threshold, also tries the two combined
// events.
void Ads_Manager::CheckMaximumImpression(int count) {
  currentAccumulatedImpressions = count;
  if (count < maximum_impression) return;
  // Built before ResetImpressions, since it reads the stored counts and would otherwise report
  // zeros.
  auto p = ThresholdParameters(currentAccumulatedRevenueForAnd, 0);
  CheckAndOperation(p);
  CheckOrOperation(p);
  Send("custom_impressions", p);
  ResetImpressions(0);
}

// The count is the stored one of set 1, already including the current impression, so a threshold
// of 10 fires on the tenth.
void Ads_Manager::CheckMaximumImpression1(int count) {
  currentAccumulatedImpressions_1 = count;
  if (count < maximum_impression_1) return;
  Send("custom_impressions1", ThresholdParameters(currentAccumulatedRevenue, 1));
  ResetImpressions(1);
}

void Ads_Manager::CheckMaximumImpression2(int count) {
  currentAccumulatedImpressions_2 = count;
  if (count < maximum_impression_2) return;
  Send("custom_impressions2", ThresholdParameters(currentAccumulatedRevenue, 2));
  ResetImpressions(2);
}

// All three counts of a set go back together, so the combined count keeps matching the two network
// counts.
void Ads_Manager::ResetImpressions(int counter) {
  SavedKeys::AdmobImpressions(counter).Set(0);
  SavedKeys::MaxImpressions(counter).Set(0);
  SavedKeys::ImpressionAdd(counter).Set(0);
}

// Both callers arrive just after their own side has crossed, so the condition already holds for
// them.
void Ads_Manager::CheckOrOperation(const std::vector<Parameter>& parameters) {
  if (currentAccumulatedRevenue >= maximum_revenue || currentAccumulatedImpressions >= maximum_impression)
    Send("custom_rev_or_impressions", parameters);
}

// One side has crossed when a caller arrives, so it is the other that decides whether the event is
// sent.
void Ads_Manager::CheckAndOperation(const std::vector<Parameter>& parameters) {
  if (currentAccumulatedRevenueForAnd >= maximum_revenue && currentAccumulatedImpressions >= maximum_impression)
    Send("custom_rev_and_impressions", parameters);
}

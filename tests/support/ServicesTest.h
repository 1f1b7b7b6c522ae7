#pragma once
// Game tests of the advertising and analytics services: a headless engine with the kits
// attached (kit time follows the frames), a temporary data directory and fresh kit state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "sdk/adsA/Ads.h"
#include "sdk/adsA/Consent.h"
#include "sdk/adsB/Sdk.h"
#include "sdk/adsim/BannerSlot.h"
#include "sdk/adsim/Card.h"
#include "sdk/anaA/Analytics.h"
#include "sdk/anaB/Analytics.h"
#include "sdk/attr/Attribution.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Clock.h"
#include "sdk/kit/Config.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/EngineBridge.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/Knobs.h"
#include "sdk/svc/Core.h"
#include "sdk/wd/Watchdog.h"
#include "services/ads/Ads_Manager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "support/JsonLines.h"
#include "support/KitReset.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace servicestest {

namespace fs = std::filesystem;

using testsupport::ReadJsonLines;
using testsupport::ResetKits;

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fresh at every SetUp: a test may start over within itself (TearDown, then SetUp).
    dataFolder.emplace("herotown-services");
    dataDir = dataFolder->path();
    kit::Env::Reset();
    ResetKits();
    engine::testing::TestEngineOptions options;
    options.dataDir = "";  // memory settings
    t = std::make_unique<engine::testing::TestEngine>(options);
    t->SetMemoryMB(4096);
    t->SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    t->SetNow(engine::DateTime(2025, 12, 30, 5, 6, 7));
    engine::Time::SetTimeScale(1);
    engine::AudioListener::SetPause(false);
    kit::BridgeOptions bridge;
    bridge.dataDir = dataDir.string();
    bridge.installCrashHandlers = false;
    bridge.virtualTime = true;
    bridge.unattended = unattended;
    kit::AttachToEngine(t->engine(), bridge);
    // Only the shipped services file: a developer's own override must not change the tests.
    kit::Config::LoadFiles(kit::Config::ShippedPath(), "");
    kit::Knobs::Set("adsA.consentRequired", false);
    // Loads take a fixed 0.3 s, so tests can count frames.
    kit::Knobs::Set("adsim.latencyMs", nlohmann::json{{"min", 300}, {"max", 300}});
    kit::Knobs::Set("adsim.fillRate", 1.0);
    kit::Knobs::Set("adsim.bannerRefreshSeconds", 0);
    kit::Knobs::Set("adsim.clickAwaySeconds", 0);
  }

  void TearDown() override {
    ResetKits();  // while the engine still runs: a card up gives the game back
    t.reset();
    kit::Env::Reset();
    kit::wd::Shutdown();
  }

  // A manager on its own object, configured before its first frame.
  Ads_Manager& MakeManager(const std::function<void(Ads_Manager&)>& configure = {}) {
    auto& go = engine::GameObject::Create("Ads_Manager");
    Ads_Manager& m = go.AddComponent<Ads_Manager>();
    m.need_high_ecpm_ads = false;
    m.isShowBanner = false;
    if (configure) configure(m);
    return m;
  }
  HLT_AnalyticsHandler& MakeAnalytics() {
    return engine::GameObject::Create("HLT_AnalyticsHandler").AddComponent<HLT_AnalyticsHandler>();
  }

  void Seconds(double s) { t->StepSeconds(s); }
  // Both networks up and the first loads done.
  void StartUp(double seconds = 5) { Seconds(seconds); }

  // The card on screen now: "A Interstitial", "B Rewarded"… or "none".
  static std::string Showing() {
    auto card = kit::adsim::ShowingCard();
    if (!card) return "none";
    return std::string(card->details().network == "Network A" ? "A " : "B ") + kit::adsim::KindLabel(card->details().kind);
  }
  // Lets the card run `watch` seconds, closes it and lets the close settle.
  void CloseCardAfter(double watch) {
    Seconds(watch);
    auto card = kit::adsim::ShowingCard();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->Close());
    Seconds(1.5);
  }

  std::vector<nlohmann::json> AnalyticsEvents() const { return ReadJsonLines(dataDir / "analytics/analytics_a.jsonl"); }
  std::vector<std::string> AnalyticsNames() const {
    std::vector<std::string> names;
    for (auto& e : AnalyticsEvents()) names.push_back(e["name"].get<std::string>());
    return names;
  }
  int CountEvent(const std::string& name) const {
    int n = 0;
    for (auto& e : AnalyticsNames()) n += e == name;
    return n;
  }

  bool unattended = false;
  std::optional<testsupport::TempDir> dataFolder;
  fs::path dataDir;
  std::unique_ptr<engine::testing::TestEngine> t;
};

}  // namespace servicestest

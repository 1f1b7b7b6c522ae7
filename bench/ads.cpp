// What the advertising services cost the game: a frame with the ad system idle, a frame with the
// test card and three banners on the overlay, and one paid impression reported (analytics lines,
// attribution, and the saved totals written through to SQLite).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "sdk/adsB/Sdk.h"
#include "sdk/adsim/Card.h"
#include "sdk/anaA/Analytics.h"
#include "sdk/kit/Config.h"
#include "sdk/kit/EngineBridge.h"
#include "sdk/kit/Knobs.h"
#include "services/ads/Ads_Manager.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

// A headless engine with the kits attached and, optionally, a started advertising manager.
struct Rig {
  explicit Rig(bool withAds, bool fileSettings = false) {
    engine::testing::TestEngineOptions o;
    if (fileSettings) o.dataDir = dir.str();
    t = std::make_unique<engine::testing::TestEngine>(o);
    t->SetMemoryMB(4096);
    kit::BridgeOptions b;
    b.dataDir = dir.str();
    b.installCrashHandlers = false;
    b.virtualTime = true;
    kit::AttachToEngine(t->engine(), b);
    kit::Config::LoadFiles(kit::Config::ShippedPath(), "");
    kit::Knobs::Set("adsA.consentRequired", false);
    kit::Knobs::Set("adsim.fillRate", 1.0);
    kit::Knobs::Set("adsim.bannerRefreshSeconds", 0);
    if (withAds) {
      manager = &engine::GameObject::Create("Ads_Manager").AddComponent<Ads_Manager>();
      Ads_Manager::firstOpen = false;
      manager->need_app_open = false;
      t->StepSeconds(5);
    }
  }
  ~Rig() {
    kit::adsim::ResetCards();
    kit::adsB::Sdk::Reset();
    t.reset();
  }
  testsupport::TempDir dir{"herotown-bench"};
  std::unique_ptr<engine::testing::TestEngine> t;
  Ads_Manager* manager = nullptr;
};

void BM_FrameWithoutAds(benchmark::State& state) {
  Rig rig(false);
  for (auto _ : state) rig.t->Step();
}

void BM_FrameAdsIdle(benchmark::State& state) {
  Rig rig(true);
  for (auto _ : state) rig.t->Step();
}

void BM_FrameCardAndBanners(benchmark::State& state) {
  Rig rig(true);
  Ads_Manager& m = *rig.manager;
  m.ShowSmallBanner();
  m.ShowSmallBanner2();
  m.ShowMediumBanner();
  m.ShowInterstitial();
  rig.t->Step();
  if (!kit::adsim::ShowingCard()) state.SkipWithError("no card on screen");
  for (auto _ : state) rig.t->Step();
}

void BM_PaidImpressionReported(benchmark::State& state) {
  Rig rig(true, true);
  kit::anaA::Analytics::SetCollectionEnabled(true);
  kit::adsB::AdInfo info{rig.manager->LovinInterstitial, "Interstitial", "AppLovin", "", 0.008};
  for (auto _ : state) rig.manager->OnAdRevenuePaidEvent(info.adUnitIdentifier, info);
  kit::anaA::Analytics::Reset();
}

}  // namespace

BENCHMARK(BM_FrameWithoutAds);
BENCHMARK(BM_FrameAdsIdle);
BENCHMARK(BM_FrameCardAndBanners);
BENCHMARK(BM_PaidImpressionReported);

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

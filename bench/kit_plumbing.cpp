// Costs the kits add to every frame and every log line: the breadcrumb observer on the engine log,
// a Dispatch post and drain, a flushed JSON-lines append, an analytics event.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "sdk/anaA/Analytics.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/JsonLinesWriter.h"
#include "support/TempDir.h"

namespace {

std::unique_ptr<testsupport::TempDir> g_crashDir;

void BM_LogLineWithoutObserver(benchmark::State& state) {
  for (auto _ : state) engine::Log::Info("[kit:adsA] interstitial loaded: \xE2\x80\xA6" "1712");
}

// The crash kit's observer stays installed for the rest of the run, as in the game.
void BM_LogLineWithBreadcrumbs(benchmark::State& state) {
  if (!g_crashDir) g_crashDir = std::make_unique<testsupport::TempDir>("herotown-bench");
  kit::crash::Crash::InstallHandlers(g_crashDir->str());
  for (auto _ : state) engine::Log::Info("[kit:adsA] interstitial loaded: \xE2\x80\xA6" "1712");
}

void BM_PostAndDrain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int sink = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) kit::Dispatch::Post([&sink] { ++sink; });
    kit::Dispatch::Drain();
  }
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_EmptyDrain(benchmark::State& state) {
  for (auto _ : state) kit::Dispatch::Drain();
}

void BM_JsonLinesAppend(benchmark::State& state) {
  const testsupport::TempDir dir("herotown-bench");
  kit::JsonLinesWriter writer("bench");
  nlohmann::json line = {{"time", "2025-12-30T05:06:07.123Z"}, {"seq", 1}, {"name", "FB_MainMenu"}, {"online", true}};
  for (auto _ : state) writer.Append((dir / "lines.jsonl").string(), line);
  writer.Close();
}

void BM_AnalyticsEvent(benchmark::State& state) {
  const testsupport::TempDir dir("herotown-bench");
  kit::Env::Current().dataDir = dir.str();
  kit::anaA::Analytics::SetCollectionEnabled(true);
  for (auto _ : state) kit::anaA::Analytics::LogEvent("FB_MainMenu", {{"level", 3}, {"mode", "free"}});
  kit::anaA::Analytics::Reset();
}

}  // namespace

BENCHMARK(BM_LogLineWithoutObserver);
BENCHMARK(BM_LogLineWithBreadcrumbs);
BENCHMARK(BM_EmptyDrain);
BENCHMARK(BM_PostAndDrain)->Arg(1)->Arg(100);
BENCHMARK(BM_JsonLinesAppend);
BENCHMARK(BM_AnalyticsEvent);

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_crashDir.reset();
  return 0;
}

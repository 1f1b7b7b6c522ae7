// Cost of the settings store's two hot paths: a durable SetInt on a file store and a cached
// GetInt. Prints medians (and tails) beside the goals; never fails on time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

double NanosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

}  // namespace

int main() {
  const testsupport::TempDir dir("herotown-bench-settings");
  auto store = engine::SettingsStore::OpenFile((dir / "settings.db").string());
  if (store->isMemoryOnly()) {
    std::fprintf(stderr, "could not open a file store in %s\n", dir.str().c_str());
    return 1;
  }
  // A store the size of a real save: a few hundred keys.
  for (int i = 0; i < 300; ++i) store->SetInt("Key" + std::to_string(i), i);

  // Durable set: each call is committed before it returns, so each is timed on its own.
  constexpr int kSets = 20000;
  std::vector<double> setNs;
  setNs.reserve(kSets);
  for (int i = 0; i < kSets; ++i) {
    auto start = Clock::now();
    store->SetInt("Coins", i);  // a new value every time, so every call writes
    setNs.push_back(NanosSince(start));
  }

  // Cached get: too quick for one clock read, so batches are timed and divided.
  constexpr int kBatches = 2000;
  constexpr int kPerBatch = 1000;
  std::vector<double> getNs;
  getNs.reserve(kBatches);
  for (int b = 0; b < kBatches; ++b) {
    auto start = Clock::now();
    for (int i = 0; i < kPerBatch; ++i) benchmark::DoNotOptimize(store->GetInt("Coins"));
    getNs.push_back(NanosSince(start) / kPerBatch);
  }

  std::printf("settings store benchmark (%s)\n", dir.str().c_str());
  std::printf("durable SetInt: median %.2f us, p90 %.2f us, p99 %.2f us over %d calls (goal < 100 us)\n",
              Percentile(setNs, 0.5) / 1000, Percentile(setNs, 0.9) / 1000, Percentile(setNs, 0.99) / 1000,
              kSets);
  std::printf("cached GetInt:  median %.1f ns, p90 %.1f ns over %d batches of %d (goal < 100 ns)\n",
              Percentile(getNs, 0.5), Percentile(getNs, 0.9), kBatches, kPerBatch);

  auto start = Clock::now();
  store->Save();
  std::printf("Save (checkpoint with sync): %.2f ms\n", NanosSince(start) / 1e6);

  store.reset();
  return 0;
}

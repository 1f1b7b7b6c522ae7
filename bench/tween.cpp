// Cost of many concurrent tweens per frame, of making and finishing tweens, and the
// allocations a steady frame of tweening makes (none expected).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenSystem.h"
#include "bench/support/CountingNew.h"
#include "bench/support/Timing.h"

using namespace engine;
namespace tw = kit::tw;

namespace {

using bench::Median;
using bench::TimeMs;

// The pointers don't own anything: the objects are created in the Engine that exists at the time,
// so each block of main builds its Engine first and gets its own set.
std::vector<Transform*> MakeObjects(int n) {
  std::vector<Transform*> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.push_back(&GameObject::Create("t").transform());
  return out;
}

}  // namespace

int main() {
  Log::SetConsole(false);
  constexpr int kTweens = 10000;
  {
    Engine e;
    auto objects = MakeObjects(kTweens);
    e.Frame(0.02);
    // The idle baseline uses the same 10,000 objects before any tween exists, so subtracting it
    // leaves the cost of the tweens alone.
    std::vector<double> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(TimeMs([&] { e.Frame(0.02); }));
    for (int i = 0; i < kTweens; ++i) {
      Transform& t = *objects[i];
      // The four kinds are mixed evenly, 2,500 of each. A duration of 1000 far outlasts the 101
      // frames of 0.02 that follow (about 2 in all), so no tween ends while being timed.
      switch (i % 4) {
        case 0: tw::LocalMove(t, Vector3(1, 2, 3), 1000).SetLoops(-1, tw::LoopType::Yoyo); break;
        case 1: tw::LocalMoveY(t, 5, 1000).SetEase(tw::Ease::OutBack); break;
        case 2: tw::Scale(t, 2, 1000).SetEase(tw::Ease::InOutSine); break;
        default: tw::LocalRotate(t, Vector3(0, 720, 0), 1000, tw::RotateMode::Beyond360); break;
      }
    }
    // One frame runs untimed, which keeps first-frame work of the new tweens out of both the times
    // and the allocation count.
    e.Frame(0.02);
    std::vector<double> busy;
    long long before = bench::Allocations();
    for (int i = 0; i < 100; ++i) busy.push_back(TimeMs([&] { e.Frame(0.02); }));
    // Integer division rounds down: a total below 100 over the 100 frames, such as the few
    // regrowths of busy itself, prints as 0.
    long long perFrame = (bench::Allocations() - before) / 100;
    double cost = Median(busy) - Median(idle);
    std::printf("10,000 concurrent transform tweens: %.3f ms a frame over an idle frame of %.3f ms (%.0f ns a tween)\n",
                cost, Median(idle), cost * 1e6 / kTweens);
    std::printf("allocations in a frame of 10,000 tweens: %lld\n", perFrame);
  }
  {
    Engine e;
    auto objects = MakeObjects(kTweens);
    e.Frame(0.02);
    // Make 10,000 short tweens, let them complete within one frame, again and again.
    std::vector<double> make, run;
    for (int round = 0; round < 30; ++round) {
      make.push_back(TimeMs([&] {
        // The duration of 0.01 is shorter than the 0.02 frame below, so one frame finishes the
        // whole batch before the next round makes another.
        for (int i = 0; i < kTweens; ++i) tw::LocalMoveX(*objects[i], 1, 0.01f).OnComplete([] {});
      }));
      run.push_back(TimeMs([&] { e.Frame(0.02); }));
    }
    std::printf("making a tween with a callback: %.0f ns; completing and freeing one: %.0f ns (pool %zu records)\n",
                Median(make) * 1e6 / kTweens, Median(run) * 1e6 / kTweens, tw::TweenSystem::Get().PoolSize());
  }
  {
    Engine e;
    auto objects = MakeObjects(kTweens);
    e.Frame(0.02);
    constexpr int kSequences = 2000;
    // Only the first 2,000 objects get a sequence. Each step lasts 300, so the timed frames stay
    // near the start and reach neither the callback nor a loop.
    for (int i = 0; i < kSequences; ++i) {
      Transform& t = *objects[i];
      tw::NewSequence()
          .Append(tw::LocalMoveX(t, 1, 300))
          .Join(tw::Scale(t, 1.5f, 300))
          .Append(tw::LocalMoveY(t, 1, 300))
          .AppendCallback([] {})
          .SetLoops(-1, tw::LoopType::Yoyo);
    }
    e.Frame(0.02);
    std::vector<double> busy;
    for (int i = 0; i < 100; ++i) busy.push_back(TimeMs([&] { e.Frame(0.02); }));
    std::printf("2,000 looping sequences of three tweens: median frame %.3f ms\n", Median(busy));
  }
  return 0;
}

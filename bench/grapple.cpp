// What the grappling costs: a thrown spring rope's 501-point strip drawn for a frame, and the
// hook's anchor pick (nearest of 200, with its sight ray) for a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "abilities/grapple/qvGrapplingHookTarget.h"
#include "abilities/grapple/qvSpringRope.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "support/TestEngine.h"
#include "abilities/grapple/GrappleFixture.h"

namespace {

using namespace engine;
using namespace com::tarvel::games;

void SpringRopeFrame(benchmark::State& state) {
  engine::testing::TestEngine t;
  GameObject& hand = GameObject::Create("Hand");
  GameObject& go = GameObject::Create("Rope");
  go.AddComponent<LineRenderer>();
  auto& rope = go.AddComponent<qvSpringRope>();
  rope.SetThrowTransform(Ref<Transform>(hand.transform()));
  t.Step(1);
  rope.Throw({3, 8, 15});
  t.Step(1);
  for (auto _ : state) {
    // Kept flying out: each frame redraws every point.
    rope.spring.SetValue(1);
    rope.LateUpdate();
  }
  state.SetLabel("501 points");
}
BENCHMARK(SpringRopeFrame)->Unit(benchmark::kMicrosecond);

void AnchorPick(benchmark::State& state) {
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  grappletest::Box("Floor", {0, -0.5f, 0}, {2000, 1, 2000});
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(i % 20) * 30 - 300, z = static_cast<float>(i / 20) * 30 + 20;
    grappletest::MakeAnchor({x, 30, z}, {x + 2, 28, z + 2});
  }
  grappletest::Hero hero = grappletest::MakeHero({0, 0, 0});
  t.Step(3);
  for (auto _ : state) benchmark::DoNotOptimize(hero.hook->FindGrapplingHookTarget());
  state.SetLabel("200 anchors");
  Log::SetEnabled(true);
}
BENCHMARK(AnchorPick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

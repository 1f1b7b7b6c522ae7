// Swimming's cost: the swim component of a hero swimming under water in the town (its physics
// step and its frame step, one each a frame), and a frame of the harbour's fish flock with 30
// and with 200 fish. Headless, one physics step per frame.
// Usage: bench_swimming [--frames N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "abilities/swimming/qvSimpleDemoFish.h"
#include "abilities/swimming/qvSimpleDemoFlock.h"
#include "abilities/swimming/qvSwimming.h"
#include "content/Game.h"
#include "content/prefabs/town/HarbourSwimming.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "hero/RQ_CharacterController.h"
#include "support/TestEngine.h"
#include "support/Timing.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

int g_frames = 600;

// Median milliseconds of the swim component's two steps in a frame, the hero swimming under
// water among the harbour's fish.
double SwimMs() {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  content::GameOptions options;
  options.startAt = "Harbour Fish View";
  content::RegisterGame(t.engine(), options);
  t.engine().LoadSceneNow(2);
  t.Step(30);
  auto swim = RQ_CharacterController::instance->GetComponent<qvSwimming>();
  swim->SetSwimMovement(true);
  Input::SetVirtualAxis("Vertical", 1);
  t.Step(30);
  std::vector<double> ms;
  for (int i = 0; i < g_frames; ++i) {
    t.Step(1);
    if (swim->SwimMode() != SwimModeAnimatorState::UnderWater) {
      std::fprintf(stderr, "the hero is not under water\n");
      break;
    }
    // The first query after a frame's moves pushes every changed transform to physics, whoever
    // asks: that is the world's cost, paid before the swim's steps are timed.
    RaycastHit flush;
    Physics::Raycast({0, 100, 0}, Vector3::down, flush, 1);
    ms.push_back(bench::TimeMs([&] {
      swim->FixedUpdate();
      swim->Update();
    }));
  }
  return bench::Median(ms);
}

// Median milliseconds of a frame with a flock of `count` fish (0: none).
double FlockFrameMs(int count) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  if (count > 0) {
    GameObject& air = content::BuildOxygenItemTemplate();
    GameObject& fish = content::BuildFishTemplate(air);
    GameObject& go = GameObject::Create("Fish Flock");
    go.SetActive(false);
    go.transform().SetLocalScale({30, 5, 40});
    auto& flock = go.AddComponent<qvSimpleDemoFlock>();
    flock.fishPrefab = Ref<GameObject>(fish);
    flock.fishHolder = Ref<GameObject>(GameObject::Create("Fish School"));
    flock.fishCount = count;
    go.SetActive(true);
  }
  t.Step(30);
  std::vector<double> ms;
  for (int i = 0; i < g_frames; ++i) ms.push_back(bench::TimeMs([&] { t.Step(1); }));
  return bench::Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) g_frames = std::max(10, std::atoi(argv[i + 1]));
  const double swim = SwimMs();
  const double empty = FlockFrameMs(0), few = FlockFrameMs(30), many = FlockFrameMs(200);
  std::printf("frames measured per case: %d (median)\n", g_frames);
  std::printf("swim component, under water in the town: %.4f ms/frame (goal < 0.02)\n", swim);
  std::printf("fish flock of 30:                        %.4f ms/frame (goal < 0.05)\n", few - empty);
  std::printf("fish flock of 200:                       %.4f ms/frame (goal < 0.3)\n", many - empty);
  return 0;
}

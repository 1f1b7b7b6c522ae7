// The hero's cost per frame: the whole hero (body chain, input, controller, animator, camera)
// walking on flat ground, crowds of bare bodies walking at once (50 to 400: their cost should grow
// with their number, not its square), the queries a crowd makes while it moves, and a frame of the
// boy's scene with him running through the town. Headless, one physics step per frame; thread CPU
// time, so that a busy machine's waits for a core stay out of the figures.
// Usage: bench_hero [--frames N] [--queries | --crowd N]  (profiling aids: the crowd's queries, or
// one crowd, alone)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "content/Game.h"
#include "content/prefabs/hero/Hero.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/qvThirdPersonCamera.h"
#include "support/TestEngine.h"
#include "support/Timing.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

int g_frames = 600;

// Median milliseconds of one frame over g_frames frames, after a warm-up.
template <class Setup>
double FrameMs(Setup setup) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  setup(t);
  t.Step(30);
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(g_frames));
  for (int i = 0; i < g_frames; ++i) ms.push_back(bench::CpuMs([&] { t.Step(1); }));
  return bench::Median(ms);
}

void Ground() {
  GameObject& g = GameObject::Create("Ground");
  g.AddComponent<BoxCollider>().SetSize({1000, 1, 1000});
  g.transform().SetPosition({0, -0.5f, 0});
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
}

qvThirdPersonController& Body(const Vector3& at) {
  GameObject& h = GameObject::Create("Body");
  h.transform().SetPosition(at);
  h.AddComponent<Rigidbody>().SetMass(70);
  auto& c = h.AddComponent<CapsuleCollider>();
  c.SetHeight(1.8f);
  c.SetRadius(0.3f);
  c.SetCenter({0, 0.9f, 0});
  auto& motor = h.AddComponent<qvThirdPersonController>();
  motor.input = {0.3f, 1};
  return motor;
}

void Crowd(int count) {
  Ground();
  for (int i = 0; i < count; ++i) {
    qvThirdPersonController& m = Body({static_cast<float>(i % 10) * 4, 0, static_cast<float>(i / 10) * 4});
    m.moveDirection = {0.3f, 0, 1};
  }
}

// Median milliseconds of 1,000 queries among a walking crowd of 200, in the pattern its motors
// make each frame: a body turns (a transform write), then looks for the ground below it and
// around it (five queries a body).
double CrowdQueriesMs(int count) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  Crowd(count);
  t.Step(30);
  std::vector<Transform*> bodies;
  for (GameObject* go : t.engine().objects())
    if (go->name() == "Body") bodies.push_back(&go->transform());
  std::vector<double> ms;
  int hits = 0, queries = 0;
  for (int frame = 0; frame < std::max(10, g_frames / 10); ++frame) {
    t.Step(1);
    hits = queries = 0;
    ms.push_back(bench::CpuMs([&] {
      RaycastHit hit;
      for (std::size_t i = 0; queries < 1000; i = (i + 1) % bodies.size(), queries += 5) {
        Transform& b = *bodies[i];
        b.SetRotation(b.rotation() * Quaternion::Euler(0, 0.5f, 0));
        const Vector3 chest = b.position() + Vector3::up * 0.9f;
        hits += Physics::Raycast(chest, Vector3::down, hit, 1.2f) ? 1 : 0;
        hits += Physics::SphereCast(chest, 0.27f, Vector3::down, hit, 1.0f) ? 1 : 0;
        hits += Physics::Raycast(chest, Vector3::forward, hit, 6.0f) ? 1 : 0;
        hits += Physics::SphereCast(chest, 0.3f, Vector3::forward, hit, 6.0f) ? 1 : 0;
        hits += Physics::Raycast(chest, Vector3::right, hit, 6.0f) ? 1 : 0;
      }
    }));
  }
  std::printf("%d queries among %d moving bodies:  %.4f ms (%d hit)  goal < 1 ms\n", queries, count,
              bench::Median(ms), hits);
  return bench::Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  bool queriesOnly = false;
  int crowdOnly = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) g_frames = std::max(10, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--crowd") == 0 && i + 1 < argc) crowdOnly = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--queries") == 0) queriesOnly = true;
  }
  if (queriesOnly) {
    CrowdQueriesMs(200);
    return 0;
  }
  if (crowdOnly) {
    std::printf("%d bare bodies walking: %.4f ms/frame\n", crowdOnly, FrameMs([&](auto&) { Crowd(crowdOnly); }));
    return 0;
  }

  const double empty = FrameMs([](auto&) { Ground(); });
  const double hero = FrameMs([](auto&) {
    Ground();
    const content::HeroEffects fx = content::BuildHeroEffects();
    content::Hero h = content::BuildHero(false, {0, 0, 0}, Quaternion::identity, fx);
    GameObject& cam = *GameObject::Find("Main Camera");
    cam.AddComponent<qvThirdPersonCamera>().SetMainTarget(Ref<Transform>(h.root->transform()));
    Input::SetVirtualAxis("Vertical", 1);
    Input::SetVirtualAxis("Horizontal", 0.3f);
  });
  // The crowds in turns, five rounds, so a busy machine weighs on the sizes alike; the goal's ratio
  // is the median of the rounds' own ratios.
  const int crowdSizes[] = {50, 100, 200, 400};
  std::vector<double> rounds[4], ratios;
  for (int round = 0; round < 5; ++round) {
    for (int k = 0; k < 4; ++k) rounds[k].push_back(FrameMs([&](auto&) { Crowd(crowdSizes[k]); }));
    ratios.push_back(rounds[3].back() / rounds[0].back());
  }
  double crowd[4];
  for (int k = 0; k < 4; ++k) crowd[k] = bench::Median(rounds[k]);
  const double town = FrameMs([](auto& t) {
    content::RegisterGame(t.engine());
    t.engine().LoadSceneNow(2);
    Input::SetVirtualAxis("Vertical", 1);
    Input::SetVirtualAxis("Horizontal", 0.2f);
  });
  std::printf("frames measured per case: %d (median; crowds: median of 5 rounds)\n", g_frames);
  std::printf("empty ground:                 %.4f ms/frame\n", empty);
  std::printf("one hero walking:             %.4f ms/frame (hero %.4f ms)\n", hero, hero - empty);
  for (int k = 0; k < 4; ++k)
    std::printf("%3d bare bodies walking:      %.4f ms/frame (%.4f ms a body)\n", crowdSizes[k], crowd[k],
                (crowd[k] - empty) / crowdSizes[k]);
  std::printf("400 bodies against 50:        %.2fx the frame (median of 5 rounds' ratios)  goal < 8x\n",
              bench::Median(ratios));
  CrowdQueriesMs(200);
  std::printf("scene 2, hero running:        %.4f ms/frame\n", town);
  return 0;
}

// The hero's cost per frame: the whole hero (body chain, input, controller, animator, camera)
// walking on flat ground, many bare bodies walking at once, and a frame of the boy's scene with
// him running through the town. Headless, one physics step per frame.
// Usage: bench_hero [--frames N]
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
  for (int i = 0; i < g_frames; ++i) ms.push_back(bench::TimeMs([&] { t.Step(1); }));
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

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) g_frames = std::max(10, std::atoi(argv[i + 1]));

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
  constexpr int kBodies = 50;
  const double bodies = FrameMs([](auto&) {
    Ground();
    for (int i = 0; i < kBodies; ++i) {
      qvThirdPersonController& m = Body({static_cast<float>(i % 10) * 4, 0, static_cast<float>(i / 10) * 4});
      m.moveDirection = {0.3f, 0, 1};
    }
  });
  const double town = FrameMs([](auto& t) {
    content::RegisterGame(t.engine());
    t.engine().LoadSceneNow(2);
    Input::SetVirtualAxis("Vertical", 1);
    Input::SetVirtualAxis("Horizontal", 0.2f);
  });
  std::printf("frames measured per case: %d (median)\n", g_frames);
  std::printf("empty ground:                 %.4f ms/frame\n", empty);
  std::printf("one hero walking:             %.4f ms/frame (hero %.4f ms)\n", hero, hero - empty);
  std::printf("%d bare bodies walking:       %.4f ms/frame (%.4f ms a body)\n", kBodies, bodies,
              (bodies - empty) / kBodies);
  std::printf("scene 2, hero running:        %.4f ms/frame\n", town);
  return 0;
}

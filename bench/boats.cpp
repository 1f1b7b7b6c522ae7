// What ten boats' foam and wakes cost a frame: each boat with a foam emitter and two wakes of two
// lines, moving at 10 units a second so points drop, drift and expire as they do on the water.
// The same frame with bare hulls is taken off, leaving the two components' own share.
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestEngine.h"
#include "vehicles/boats/BoatFoamGenerator.h"
#include "vehicles/boats/WakeGenerator.h"

namespace {

double FrameMs(bool dressed) {
  engine::testing::TestEngine t;
  std::vector<engine::Transform*> hulls;
  for (int i = 0; i < 10; ++i) {
    auto& hull = engine::GameObject::Create("Boat");
    hull.SetActive(false);
    hull.transform().SetPosition({i * 20.0f, 0, 0});
    if (dressed) {
      auto& wake = hull.AddComponent<WakeGenerator>();
      for (float z : {-2.0f, 1.0f}) {
        Wake w;
        w.origin = {0.8f, 0, z};
        wake.wakes.push_back(w);
      }
      auto& foam = engine::GameObject::Create("Foam");
      foam.transform().SetParent(&hull.transform(), false);
      foam.transform().SetLocalPosition({0, 0, 2});
      foam.AddComponent<engine::ParticleSystem>();
      foam.AddComponent<BoatFoamGenerator>().boatTransform = engine::Ref<engine::Transform>(hull.transform());
    }
    hull.SetActive(true);
    hulls.push_back(&hull.transform());
  }
  auto move = [&] {
    for (auto* h : hulls) h->SetPosition(h->position() + engine::Vector3(0, 0, 0.2f));
    t.Step();
  };
  for (int i = 0; i < 300; ++i) move();  // full wakes: points live 5 s
  const int frames = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) move();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

int main() {
  const double bare = FrameMs(false), dressed = FrameMs(true);
  std::printf("boats, 10 hulls bare:             %.4f ms/frame\n", bare);
  std::printf("boats, 10 hulls with foam + wake: %.4f ms/frame\n", dressed);
  std::printf("boats, foam and wakes of 10:      %.4f ms/frame (goal < 0.2)\n", dressed - bare);
  return 0;
}

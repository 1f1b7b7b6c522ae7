// Lock-on and AI costs: a target search with its marker update over 60 registered targets, half
// of them tested for obscuring; and a frame of 30 shooter and 30 melee AI characters on the
// toolkit layer and the kit stack, with the navigation crowd's share printed apart. Headless,
// one physics step per frame.
// Usage: bench_lockon_ai [--frames N]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "abilities/ai/qvAIShooterManager.h"
#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "content/ui/LockOnMarkers.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "hero/qvHealthController.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/character/WaypointArea.h"
#include "support/TestEngine.h"
#include "support/Timing.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Main sets this before any scene is built, and both measuring functions read it as their sample
// count.
int g_frames = 400;

// Each sample times one FindTarget followed by one UpdateIndicators on this thread's CPU clock.
// The result is the median over g_frames samples, so a few slow searches hardly move it.
double TargetSearchMs() {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  Log::SetEnabled(false);  // the targets' debug lines
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  camera.transform().SetPosition({0, 1.6f, 0});
  content::ui::LockOnOverlay overlay = content::ui::BuildLockOnOverlay();
  GameObject& marker = content::ui::BuildLockOnMarkerTemplate(overlay.canvas->transform(), "Marker", 1);
  // The wall spans x from -3 to 3 at z = 12, between the camera and part of the ring. Target i = 2
  // stands at 12 degrees and 20 m, and the line to it crosses z = 12 at x = 2.55, so it is hidden.
  // Being even, it also has useObscured set.
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetSize({6, 4, 0.5f});
  wall.transform().SetPosition({0, 2, 12});
  for (int i = 0; i < 60; ++i) {
    // Sixty steps of 6 degrees close the circle, while the radius cycles through 8, 14, 20, 26 and
    // 32 m. For example, i = 7 stands at 42 degrees and 20 m.
    const float a = static_cast<float>(i) * 6.0f * Mathf::Deg2Rad, r = 8.0f + static_cast<float>(i % 5) * 6;
    GameObject& e = GameObject::Create("Enemy");
    e.transform().SetPosition({std::sin(a) * r, 0, std::cos(a) * r});
    e.AddComponent<CapsuleCollider>().SetHeight(2);
    e.AddComponent<qvHealthController>();
    content::ui::AddLockOnTarget(e, "Enemy", 1.5f, marker).useObscured = i % 2 == 0;
  }
  qvTargetManager& manager = *overlay.manager;
  GameObject& player = GameObject::Create("Player");
  manager.SetPlayer(Ref<Transform>(player.transform()), {0, 1.6f, 0});
  manager.SetIndicatorVisible(true);
  t.Step(2);
  std::vector<double> ms;
  for (int i = 0; i < g_frames; ++i) {
    ms.push_back(bench::CpuMs([&] {
      manager.FindTarget();
      manager.UpdateIndicators();
    }));
    // The step stays outside the timed lambda, so physics and the rest of the frame are not in the
    // search figure.
    t.Step(1);
  }
  // Logging was off for this scene only; the AI scenes that follow run with it on, though still
  // without the console.
  Log::SetEnabled(true);
  return bench::Median(ms);
}

// Median frame with 30 shooters and 30 fighters patrolling and fighting round a player; with
// `ai` false the same bodies stand with their agents walking only the crowd.
double AIFrameMs(bool ai, bool agents) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  GameObject& floor = GameObject::Create("Floor");
  floor.AddComponent<BoxCollider>().SetSize({120, 0.2f, 120});
  // Half the 0.2 m thickness below zero puts the floor's top at y = 0, the height at which the
  // characters and waypoints are placed.
  floor.transform().SetPosition({0, -0.1f, 0});
  auto& source = floor.AddComponent<NavMeshSource>();
  source.SetSize({120, 0.2f, 120});
  // The bake has to follow the sizing of the source and precede the agents, which need a mesh to
  // walk on.
  NavMesh::Bake();
  GameObject& player = GameObject::Create("Player");
  player.SetTag("Player");
  player.SetLayer(8);
  player.AddComponent<CapsuleCollider>().SetHeight(1.8f);
  player.AddComponent<qvHealthController>().maxHealth = 1000000000;
  GameObject& areaObject = GameObject::Create("Area");
  auto& area = areaObject.AddComponent<kit::chr::WaypointArea>();
  for (int k = 0; k < 4; ++k) {
    GameObject& w = GameObject::Create("Waypoint");
    // k = 0 to 3 gives (-40, 40), (40, 40), (-40, -40) and (40, -40), all inside the floor's edges
    // at 60 m.
    w.transform().SetPosition({k % 2 ? 40.0f : -40.0f, 0, k < 2 ? 40.0f : -40.0f});
    area.waypoints.push_back({Ref<Transform>(w.transform()), 1});
  }
  GameObject& bullet = GameObject::Create("Bullet");
  // One bullet serves all 30 guns as their template. It is switched off before it gets its
  // Projectile, so the template itself takes no part in the fight.
  bullet.SetActive(false);
  bullet.AddComponent<kit::chr::Projectile>();
  // These pointers own nothing: the agents belong to the scene and are valid only while t lives.
  // The list stays empty when `agents` is false.
  std::vector<NavMeshAgent*> walkers;
  for (int i = 0; i < 60; ++i) {
    GameObject& g = GameObject::Create("AI");
    g.SetTag("Enemy");
    // Radii cycle through 10, 18, 26 and 34 m round the player at the origin. With a detection
    // distance of 20, the inner two rings start within reach and the outer two beyond it, for
    // shooters (10 and 26) and fighters (18 and 34) alike.
    const float a = static_cast<float>(i) * 6 * Mathf::Deg2Rad, r = 10.0f + static_cast<float>(i % 4) * 8;
    g.transform().SetPosition({std::sin(a) * r, 0, std::cos(a) * r});
    g.AddComponent<CapsuleCollider>().SetHeight(1.8f);
    if (agents) walkers.push_back(&g.AddComponent<NavMeshAgent>());
    // Without AI a character ends here with its collider and perhaps an agent, which keeps the two
    // baseline runs equal to the full one in everything else.
    if (!ai) continue;
    g.AddComponent<kit::chr::BehaviourController>();
    if (i % 2 == 0) {
      GameObject& gun = GameObject::Create("Gun");
      gun.transform().SetParent(&g.transform(), false);
      gun.transform().SetLocalPosition({0.3f, 1.4f, 0.4f});
      auto& w = gun.AddComponent<kit::chr::ShooterWeapon>();
      w.muzzle = Ref<Transform>(gun.transform());
      w.projectile = Ref<GameObject>(bullet);
      w.isInfinityAmmo = true;
      w.shootFrequency = 0.5f;
      g.AddComponent<qvAIShooterManager>();
      auto& s = g.AddComponent<qvControlAIShooter>();
      s.SetWaypointArea(Ref<kit::chr::WaypointArea>(area));
      s.maxDetectDistance = 20;
    } else {
      auto& m = g.AddComponent<qvControlAIMelee>();
      m.SetWaypointArea(Ref<kit::chr::WaypointArea>(area));
      m.maxDetectDistance = 20;
    }
  }
  t.Step(5);
  // Without the AI, the agents still walk: the crowd's share alone.
  if (!ai)
    for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetDestination(area.waypoints[i % 4].point->position());
  std::vector<double> ms;
  // Here the whole frame is timed, unlike the target search, so the parts can only be told apart
  // by subtracting runs.
  for (int i = 0; i < g_frames; ++i) ms.push_back(bench::CpuMs([&] { t.Step(1); }));
  return bench::Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  // A trailing --frames without a value is ignored. Values under 10, and text that atoi reads as
  // 0, become 10, so the medians always have samples.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) g_frames = std::max(10, std::atoi(argv[i + 1]));
  const double search = TargetSearchMs();
  // Three fresh scenes differ by one layer each. If they took 1.0, 1.5 and 2.1 ms, the crowd would
  // cost 0.5 and the AI 0.6. These are differences of separate medians, so noise can push a small
  // one below zero.
  const double bodies = AIFrameMs(false, false), crowd = AIFrameMs(false, true), full = AIFrameMs(true, true);
  std::printf("frames measured per case: %d (median, thread CPU time)\n", g_frames);
  std::printf("target search + marker update, 60 targets, half obscured-tested: %.4f ms (goal < 0.2)\n", search);
  std::printf("60 AI characters (30 shooters, 30 melee), without the crowd:     %.4f ms/frame (goal < 0.6)\n",
              full - crowd);
  std::printf("navigation crowd of 60 agents alone:                               %.4f ms/frame\n", crowd - bodies);
  return 0;
}

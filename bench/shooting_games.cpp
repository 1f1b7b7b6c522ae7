// What the shooting games cost a frame. Bottles: the level with the most bottles on a booth
// floor, every bottle shattered in one frame (72 rigid shards that live 60 s), and the frames
// over the next 300 against the same booth with its bottles standing. Ducks: the ten ducks
// of the biggest level, moving and animated, against the same world without them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "content/prefabs/world/ShootingTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/Bottle.h"
#include "minigames/modes/BrokenBottle.h"
#include "minigames/modes/Duck.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "shell/LevelManager.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Mean milliseconds a frame over `frames` frames.
double TimeFrames(engine::testing::TestEngine& t, int frames) {
  const auto start = Clock::now();
  t.Step(frames);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One booth: a floor and the biggest level's 12 bottles; `shatter` breaks them all in one frame.
double BottleFrames(bool shatter) {
  engine::testing::TestEngine t;
  GameObject& floor = GameObject::Create("Floor");
  floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  floor.transform().SetPosition({0, -0.5f, 0});
  GameObject& holder = GameObject::Create("Templates");
  const content::ShootingTemplates tpl = content::BuildShootingTemplates(holder.transform());
  std::vector<Ref<Bottle>> bottles;
  for (int i = 0; i < 12; ++i) {
    GameObject& b = Instantiate(*tpl.bottles[static_cast<std::size_t>(i % 3)],
                                Vector3(0, 1.65f + 0.8f * static_cast<float>(i / 5), -3 + 0.55f * static_cast<float>(i)),
                                Quaternion::identity);
    b.SetActive(true);
    bottles.emplace_back(*b.GetComponent<Bottle>());
  }
  t.Step(5);
  if (shatter)
    for (const auto& b : bottles) b->Explode();
  t.Step(1);
  if (shatter && FindObjectsOfType<BrokenBottle>().size() != 12) std::printf("! not every bottle shattered\n");
  return TimeFrames(t, 300);
}

// The biggest duck level's ten ducks from the town's templates (with their animators, moving
// and turning between their points), or none; the rest of the world empty, so the difference
// is what the level adds to any frame.
double DuckFrames(bool ducks) {
  engine::testing::TestEngine t;
  GameObject& holder = GameObject::Create("Templates");
  const content::ShootingTemplates tpl = content::BuildShootingTemplates(holder.transform());
  if (ducks) {
    const DuckType kinds[] = {DuckType::Floating, DuckType::Floating, DuckType::Floating, DuckType::Flying,
                              DuckType::Flying,   DuckType::Flying,   DuckType::Walking,  DuckType::Walking,
                              DuckType::Idle,     DuckType::Idle};
    for (int i = 0; i < 10; ++i) {
      const auto kind = kinds[i];
      GameObject& a = GameObject::Create("Start");
      GameObject& b = GameObject::Create("End");
      const float y = kind == DuckType::Flying ? 6.0f : 0.0f, z = static_cast<float>(i) * 2;
      a.transform().SetPosition({-8, y, z});
      b.transform().SetPosition({10, y, z});
      GameObject& d = Instantiate(*tpl.ducks[static_cast<std::size_t>(kind)], a.transform().position(), Quaternion::identity);
      auto duck = d.GetComponent<Duck>();
      if (kind == DuckType::Walking) {
        duck->walkStartPoint = Ref<Transform>(a.transform());
        duck->walkEndPoint = Ref<Transform>(b.transform());
      } else if (kind != DuckType::Idle) {
        duck->startPoint = Ref<Transform>(a.transform());
        duck->endPoint = Ref<Transform>(b.transform());
      }
      d.SetActive(true);
    }
  }
  t.Step(10);
  return TimeFrames(t, 300);
}

}  // namespace

int main() {
  Log::SetEnabled(false);
  std::vector<double> standing, shattered;
  for (int round = 0; round < 3; ++round) {
    standing.push_back(BottleFrames(false));
    shattered.push_back(BottleFrames(true));
  }
  const double s = Median(standing), b = Median(shattered);
  std::printf("bottles: 12 shattered into 72 shards: %.3f ms a frame over 300 frames, %.3f ms standing, +%.3f ms "
              "(goal under 0.5)\n",
              b, s, b - s);
  std::vector<double> none, ten;
  for (int round = 0; round < 5; ++round) {
    none.push_back(DuckFrames(false));
    ten.push_back(DuckFrames(true));
  }
  const double n = Median(none), d = Median(ten);
  std::printf("ducks: the biggest level's 10 ducks add %.3f ms a frame (%.3f against %.3f; goal under 0.1)\n", d - n, d, n);
  return 0;
}

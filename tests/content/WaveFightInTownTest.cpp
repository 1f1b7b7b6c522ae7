// The small park's waves in the boy's town, fought through the controls: the hero, standing in
// the park, closes in on whoever comes, locks on and punches until the waves are over. Both waves show their
// labels, the end of the waves comes once and the dead leave their loot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "hero/RQ_CharacterController.h"
#include "kits/character/HealthController.h"
#include "missions/spawner/vObjectPooling.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;
using testsupport::Hero;

// Where the members still standing are, for a failure's message.
std::string Survivors(Corvalix::vSpawnerSettings& s) {
  std::string out;
  for (int i = 0; i < s.transform().childCount(); ++i) {
    GameObject& c = s.transform().GetChild(i).gameObject();
    auto m = c.GetComponent<Corvalix::vObjectPooling>();
    if (!m) continue;
    out += " [" + c.name() + " active " + std::to_string(c.activeSelf()) + " deadAI " + std::to_string(m->onDeadAI) +
           " boss " + std::to_string(m->Boss) + "]";
    if (m->onDeadAI || !c.activeSelf()) continue;
    const Vector3 p = c.transform().position(), h = Hero()->position();
    out += " | " + c.name() + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           ") health " + std::to_string(c.GetComponent<kit::chr::HealthController>()->currentHealth()) + " dead " +
           std::to_string(c.GetComponent<kit::chr::HealthController>()->isDead()) + " tag " + c.tag() + ", hero (" + std::to_string(h.x) + ", " + std::to_string(h.y) + ", " + std::to_string(h.z) + ")";
  }
  return out;
}

// Closes in on the nearest live enemy within 60 m, then locks on and punches (LockOn, Z), as a
// player does: a figure at his side or back is only struck once the lock-on turns him to it.
bool FightWithLockOn(testsupport::Autopilot& pilot, const std::function<bool()>& done, double seconds) {
  const double end = Time::timeAsDouble() + seconds;
  while (Time::timeAsDouble() < end) {
    if (done()) return true;
    Transform* nearest = nullptr;
    float best = 60;
    for (const auto& h : FindObjectsOfType<kit::chr::HealthController>()) {
      if (!h->gameObject().CompareTag("Enemy") || h->currentHealth() <= 0) continue;
      const float d = Vector3::Distance(h->transform().position(), Hero()->position());
      if (d < best) {
        best = d;
        nearest = &h->transform();
      }
    }
    if (!nearest) {
      pilot.Step(10);
    } else if (best > 2.2f) {
      const Ref<Transform> target(*nearest);
      pilot.GoTo([&] { return target ? target->position() : Hero()->position(); }, Hero, 1.8f, 1);
    } else {
      pilot.Tap("LockOn");
      pilot.Step(15);
      pilot.Key("Z", true);
      pilot.Step(10);
      pilot.Key("Z", false);
      pilot.Step(20);
    }
  }
  return done();
}

TEST(WaveFightInTown, TheHeroFightsBothWavesDownAndTheirDeadDropLoot) {
  testsupport::ShippedRunOptions o;
  o.startAt = "Spawner Park Waves";
  testsupport::ShippedRun run(o);
  run.Load();
  testsupport::Autopilot pilot(run.t());
  Ref<Corvalix::vSpawnerSettings> waves;
  for (const auto& s : FindObjectsOfType<Corvalix::vSpawnerSettings>(true))
    if (s->TypeSpawn == Corvalix::vSpawnerType::WavesSpawner) waves = s;
  ASSERT_TRUE(waves && waves->TextWave && Hero());
  int ends = 0, loot = 0;
  std::vector<std::string> shown;
  waves->onWaveEnd.AddListener([&] { ++ends; });
  waves->onCreate.AddListener([&] { ++loot; });
  waves->onSpawn.AddListener([&] {
    if (shown.empty() || shown.back() != waves->TextWave->text) shown.push_back(waves->TextWave->text);
  });
  ASSERT_TRUE(FightWithLockOn(pilot, [&] { return ends > 0; }, 150))
      << "left: " << waves->spawned << " of wave " << waves->ControlWave << Survivors(*waves);
  pilot.StepSeconds(10);
  EXPECT_EQ(shown, (std::vector<std::string>{"Wave 1", "Wave 2"}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(waves->spawned, 0);
  EXPECT_GE(loot, 6) << "three and two fighters and the boss";
  EXPECT_EQ(waves->TextWave->text, "Cleared");
}

}  // namespace

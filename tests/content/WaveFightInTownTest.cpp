// The small park's waves in the boy's town, fought through the controls: the hero, standing in
// the park, faces and punches whoever comes until the waves are over. Both waves show their
// labels, the end of the waves comes once and the dead leave their loot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "engine/ui/Text.h"
#include "hero/RQ_CharacterController.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "support/Autopilot.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;

Transform* Hero() {
  auto hero = RQ_CharacterController::instance;
  return hero ? &hero->transform() : nullptr;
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
  ASSERT_TRUE(pilot.Fight(Hero, [&] { return ends > 0; }, 30, 150))
      << "left: " << waves->spawned << " of wave " << waves->ControlWave;
  pilot.StepSeconds(10);
  EXPECT_EQ(shown, (std::vector<std::string>{"Wave 1", "Wave 2"}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(waves->spawned, 0);
  EXPECT_GE(loot, 6) << "three and two fighters and the boss";
  EXPECT_EQ(waves->TextWave->text, "Cleared");
}

}  // namespace

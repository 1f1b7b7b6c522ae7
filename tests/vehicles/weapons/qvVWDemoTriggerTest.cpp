// The launcher demo controller: the name at start, the cycle through five launchers, and a gap
// in the cycle leaving nothing selected until the next press.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/TestEngine.h"
#include "vehicles/weapons/qvVWDemoTrigger.h"
#include "vehicles/weapons/qvVWGunLauncher.h"

namespace {

using namespace engine;
using namespace com::tarvel::games;

TEST(qvVWDemoTrigger, CyclesThroughItsLaunchersAndAGapSelectsNothingUntilTheNextPress) {
  engine::testing::TestEngine t;
  GameObject& root = GameObject::Create("Demo");
  auto& demo = root.AddComponent<qvVWDemoTrigger>();
  demo.lockCursor = false;
  Ref<qvVWLauncher>* slots[] = {&demo.gunLauncher, &demo.groupingGunLauncher, &demo.rocketLauncher, &demo.homingRocketLauncher,
                                &demo.predictionHomingRocketLauncher};
  const char* names[] = {"Gun", "Grouping", "Rocket", "Homing", "Prediction"};
  for (int i = 0; i < 5; ++i) {
    if (i == 2) continue;  // no plain rocket launcher
    GameObject& go = GameObject::Create(names[i]);
    auto& l = go.AddComponent<qvVWGunLauncher>();
    l.weaponName = names[i];
    *slots[i] = Ref<qvVWLauncher>(l);
  }
  Text& label = GameObject::Create("Name").AddComponent<Text>();
  demo.weaponNameText = Ref<Text>(label);
  t.Step();
  EXPECT_EQ(label.text, "Current Weapon: Gun");
  const char* after[] = {"Grouping", "", "Homing", "Prediction", "Gun"};
  for (const char* expected : after) {
    demo.ToggleLauncher();
    EXPECT_EQ(label.text, std::string("Current Weapon: ") + expected);
    EXPECT_EQ(static_cast<bool>(demo.currentLauncher), *expected != '\0');
  }
  EXPECT_EQ(demo.currentLauncherIndex, qvVWDemoTrigger::LauncherType::Machinegun);
}

}  // namespace

// The shipped ambulance-level run played in the game: the first level from its panel to the
// drop point, its complete panel, and the next level loaded.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "missions/levels/CurrentLevel.h"
#include "shell/LevelsManager.h"
#include "shell/SavedKeys.h"
#include "support/ShippedRun.h"
#include "vehicles/game/AmbulanceManager.h"

using namespace engine;

namespace {

// Feeds a recorded input script to the game and watches it for 45 * 50 = 2250 steps, noting on the
// way what is gone again by the end. Afterwards it checks the log, the saved level number and the
// level then loaded.
TEST(AmbulanceLevelRun, TheFirstLevelPlaysToItsDropPointAndTheNextLevelLoads) {
  testsupport::ShippedRun run;
  run.Load();
  EXPECT_EQ(run.Play("ambulance_level.txt"), 0);
  bool completePanel = false, patientLoaded = false;
  run.Step(45 * 50, [&] {
    // The manager may not exist yet in the first steps.
    LevelsManager* levels = LevelsManager::Instance.get();
    if (!levels) return;
    // Latched, because the panel must be closed again when the run ends, as the last check asks.
    completePanel = completePanel || (levels->levelCompletePanelRect && levels->levelCompletePanelRect->gameObject().activeSelf());
    if (CurrentLevel* level = levels->currentLevel.get(); level && level->ambulanceManager && !level->ambulanceManager->patients.empty())
      patientLoaded = patientLoaded || level->ambulanceManager->patients[0]->activeSelf();
  });
  EXPECT_TRUE(patientLoaded);
  EXPECT_TRUE(completePanel);
  EXPECT_EQ(run.Lines({"Level Is Completed"}).size(), 1u);
  ASSERT_TRUE(LevelsManager::Instance && LevelsManager::Instance->currentLevel);
  // Levels count from 0, so 1 is the second level.
  EXPECT_EQ(SavedKeys::CurrLevelNumber.Get(), 1);
  EXPECT_EQ(LevelsManager::Instance->currentLevel->gameObject().name(), "Ambulance Level 1(Clone)");
  EXPECT_FALSE(LevelsManager::Instance->levelCompletePanelRect->gameObject().activeSelf());
}

}  // namespace

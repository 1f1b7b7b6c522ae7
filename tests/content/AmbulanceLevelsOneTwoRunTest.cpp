#include <algorithm>
#include <cmath>
// Ambulance levels 1 and 2 played in the boy's town through the controls, after the shipped
// first-level run has ended on its NEXT LEVEL: the bear intro watched, into the ambulance, east
// along the lane to the accident, the step buttons, on across the next junction to the drop
// point; then the five
// lights collected on foot. With HEROTOWN_RECORD=1 it writes the first level's lines and what it
// fed after them as content/input/ambulance_levels_1_2.txt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "hero/RQ_CharacterController.h"
#include "missions/levels/CurrentLevel.h"
#include "shell/LevelsManager.h"
#include "shell/SavedKeys.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"

using namespace engine;
using testsupport::Hero;
using testsupport::At;

namespace {

CurrentLevel* Level() {
  LevelsManager* levels = LevelsManager::Instance.get();
  return levels ? levels->currentLevel.get() : nullptr;
}

bool CompletePanel() {
  LevelsManager* levels = LevelsManager::Instance.get();
  return levels && levels->levelCompletePanelRect && levels->levelCompletePanelRect->gameObject().activeSelf();
}

Vector3 Point(int i) { return Level()->triggers[static_cast<std::size_t>(i)]->transform().position(); }

// A virtual key held for a moment, as a thumb presses an on-screen button.
void PressKey(testsupport::Autopilot& pilot, const std::string& key) {
  pilot.Key(key, true);
  pilot.Step(5);
  pilot.Key(key, false);
}

// A level's start: its intro skipped (F8), or watched to its end, then START (F9) once the start
// line is typed.
void Start(testsupport::Autopilot& pilot, int number, bool skip) {
  ASSERT_TRUE(pilot.WaitUntil([&] { return Level() && Level()->gameObject().name() == "Ambulance Level " + std::to_string(number) + "(Clone)"; }, 5));
  pilot.StepSeconds(1.5);
  if (skip) PressKey(pilot, "F8");
  ASSERT_TRUE(pilot.WaitUntil(
      [] { return LevelsManager::Instance->levelStartPanel && LevelsManager::Instance->levelStartPanel->gameObject().activeInHierarchy(); }, 20))
      << "no start panel";
  pilot.StepSeconds(8);  // the typed start line
  PressKey(pilot, "F9");
  pilot.StepSeconds(1);
}

const char* const kHeader =
    "# Ambulance levels 0, 1 and 2 in a row, in the town of scene 2, recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/ambulance_levels_1_2.txt --seconds 330\n"
    "# First the lines of ambulance_level.txt (level 0 and its NEXT LEVEL); then level 1: the bear\n"
    "# intro watched to its end, START (F9), a few steps along the south sidewalk to the ambulance,\n"
    "# east along the lane to the bear accident, the step buttons (F12) and the walk to the back,\n"
    "# and on east across the junction to the drop point; NEXT LEVEL (F11);\n"
    "# then level 2: START (F9), the walk back west and the five lights along the park's sidewalk. Levels 0 and 1 end\n"
    "# with \"Level Is Completed\", level 2 with \"All The Points Are Collected.\" and its complete\n"
    "# panel. Recorded by frame (1280 x 720).";

TEST(AmbulanceLevelsRun, LevelOneByAmbulanceAndLevelTwoOnFootFollowTheFirst) {
  testsupport::ShippedRun run;
  run.Load();
  ASSERT_EQ(run.Play("ambulance_level.txt"), 0);
  testsupport::Autopilot pilot(run.t());
  // The shipped first level ends with NEXT LEVEL at 40 s.
  ASSERT_TRUE(pilot.WaitUntil([] { return SavedKeys::CurrLevelNumber.Get() == 1 && !CompletePanel(); }, 45));
  pilot.StepSeconds(1);

  // Level 1: the bear intro watched: the bear walks its path into the lane and the car hits it.
  Start(pilot, 1, false);
  CurrentLevel& one = *Level();
  Ref<Transform> bear = one.transform().Find("Bear");
  ASSERT_TRUE(bear);
  EXPECT_NEAR(bear->localEulerAngles().z, 90, 1) << "the bear never played \"Death\"";
  ASSERT_TRUE(pilot.GoTo([&] { return Point(0); }, Hero, 0.8f, 15) || one.index > 0) << "the hero at " << At(Hero()->position());
  ASSERT_TRUE(pilot.WaitUntil([&] { return one.index >= 1; }, 3)) << "not in the ambulance";
  pilot.StepSeconds(1);
  // Out of the bay and along the eastbound lane, across the junction.
  pilot.DriveTo([&] { return Point(1); }, [&] { return one.vehicleTrans.get(); }, 2, 30, 40);
  ASSERT_TRUE(pilot.WaitUntil([&] { return one.index >= 2; }, 3))
      << "never reached the accident: the ambulance at " << At(one.vehicleTrans->position());
  // Out on the lane side, round the ambulance's front to the driver on the sidewalk, then the
  // step buttons one after the other.
  pilot.StepSeconds(1);
  {
    const Transform& car = *one.vehicleTrans;
    const Vector3 right = Vector3::Cross(Vector3::up, car.forward());
    for (const Vector3& corner : {car.position() + car.forward() * 4 - right * 1.6f, car.position() + car.forward() * 4 + right * 2.8f})
      if (one.interactionType == InteractionType::Patient) pilot.GoTo([=] { return corner; }, Hero, 0.6f, 6);
    if (one.interactionType == InteractionType::Patient)
      pilot.GoTo([&] { return one.interactionType == InteractionType::Patient ? Point(2) : Hero()->position(); }, Hero, 0.5f, 10);
  }
  pilot.StepSeconds(1);
  // SIT DOWN and STAND UP by the driver, then carried to the ambulance's back.
  for (double wait : {1.0, 1.0}) {
    PressKey(pilot, "F12");
    pilot.StepSeconds(wait);
  }
  ASSERT_EQ(one.index, 3) << "not carrying the driver" << " kind " << static_cast<int>(one.interactionType) << " hero " << At(Hero()->position()) << " point " << At(Point(2)) << " amb " << At(one.vehicleTrans->position()) << " sit " << LevelsManager::Instance->playerSitDownButtonObj->activeSelf() << " up " << LevelsManager::Instance->playerSitUpButtonObj->activeSelf();
  // Its point lights up by the ambulance's back; he stands in it or walks there.
  GameObject& back = *one.triggers[3];
  ASSERT_TRUE(pilot.WaitUntil([&] { return back.activeSelf(); }, 5)) << "the ambulance's back never lit";
  pilot.GoTo([&] { return back.activeSelf() ? back.transform().position() : Hero()->position(); }, Hero, 0.5f, 10);
  ASSERT_FALSE(back.activeSelf()) << "never reached the back: the hero at " << At(Hero()->position());
  pilot.StepSeconds(1);
  // OPEN DOORS, STRETCHER OUT, PLACE PATIENT, STRETCHER IN, CLOSE DOORS, and round to the door.
  for (double wait : {1.5, 1.5, 1.0, 1.5, 2.5}) {
    PressKey(pilot, "F12");
    pilot.StepSeconds(wait);
  }
  if (one.index == 4) pilot.WaitUntil([&] { return one.triggers[4]->activeSelf(); }, 5);
  if (one.index == 4) pilot.GoTo([&] { return one.index == 4 ? Point(4) : Hero()->position(); }, Hero, 0.5f, 10);
  ASSERT_TRUE(pilot.WaitUntil([&] { return one.index >= 5; }, 5)) << "the steps stopped at point " << one.index;
  pilot.DriveTo([&] { return Point(5); }, [&] { return one.vehicleTrans.get(); }, 2, 30, 60);
  ASSERT_TRUE(pilot.WaitUntil(CompletePanel, 5))
      << "never reached the drop point: the ambulance at " << At(one.vehicleTrans->position());
  EXPECT_EQ(run.Lines({"Level Is Completed"}).size(), 2u);
  pilot.StepSeconds(2);
  PressKey(pilot, "F11");  // NEXT LEVEL

  // Level 2: the five lights on foot.
  Start(pilot, 2, false);
  CurrentLevel& two = *Level();
  for (std::size_t i = 0; i < two.triggers.size() && !CompletePanel(); ++i) {
    GameObject& light = *two.triggers[i];
    ASSERT_TRUE(pilot.WaitUntil([&] { return light.activeSelf(); }, 3)) << "light " << i << " never lit";
    pilot.GoTo([&] { return light.activeSelf() ? light.transform().position() : Hero()->position(); }, Hero, 0.5f, i == 0 ? 150 : 30);
    ASSERT_TRUE(!light.activeSelf() || CompletePanel()) << "never reached light " << i << ": the hero at " << At(Hero()->position());
  }
  ASSERT_TRUE(pilot.WaitUntil(CompletePanel, 5));
  // The points level ends with its own line; every light was reached by the hero (none by a car).
  EXPECT_EQ(run.Lines({"All The Points Are Collected."}).size(), 1u);
  EXPECT_EQ(run.Lines({"Level Is Completed"}).size(), 2u);

  if (std::getenv("HEROTOWN_RECORD")) {
    // The first level's lines, then what the autopilot fed.
    std::string first = testsupport::ShippedScriptText("ambulance_level.txt"), body;
    std::istringstream in(first);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') body += line + '\n';
    EXPECT_TRUE(pilot.RecordIfAsked("ambulance_levels_1_2.txt", std::string(kHeader) + "\n\n" + body));
  }
}

}  // namespace

namespace {

TEST(AmbulanceLevelsRun, TheShippedScriptPlaysTheThreeLevelsToTheLastCompletePanel) {
  testsupport::ShippedRun run;
  run.Load();
  ASSERT_EQ(run.Play("ambulance_levels_1_2.txt"), 0);
  bool levelTwo = false;
  run.Step(330 * 50, [&] { levelTwo = levelTwo || (Level() && Level()->gameObject().name() == "Ambulance Level 2(Clone)"); });
  EXPECT_TRUE(levelTwo);
  EXPECT_EQ(run.Lines({"Level Is Completed"}).size(), 2u);
  EXPECT_EQ(run.Lines({"All The Points Are Collected."}).size(), 1u);
  EXPECT_TRUE(CompletePanel());
}

}  // namespace

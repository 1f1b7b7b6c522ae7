// The story missions played in the boy's town as a player plays them, through the controls only:
// the HUD's missions button, a mission's button, the briefing's start button, the walk to the
// mission point behind the arrow, the fight, and the complete panel's buttons. With
// HEROTOWN_RECORD=1 each run writes what it fed as its shipped script under content/input/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MissionsReport.h"
#include "engine/core/Application.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/core/Scene.h"
#include "kits/carphysics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "kits/traffic/LaneNetwork.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroUIManager.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/BankRobbery.h"
#include "missions/story/ChaseCar.h"
#include "missions/story/DetectPlayerChaseMission.h"
#include "missions/story/DrugDeal.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "sdk/adsim/Card.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/game/VehicleSpawner.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;
using testsupport::Hero;
using testsupport::Shown;

// Gives the places of the group's direct children for a failure message. Inactive children are not
// filtered out, so a soldier already beaten can still be in the list.
std::string Positions(GameObject& group) {
  std::string text;
  for (int i = 0; i < group.transform().childCount(); ++i) {
    const Vector3 p = group.transform().GetChild(i).position();
    text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") ";
  }
  return text;
}

// As the executable runs headless, with the kits attached: the recorded script then replays
// frame for frame on the command line.
testsupport::ShippedRunOptions RunOptions() {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  return o;
}

// The instance is tested before its target is read, so this can be asked before any navigation
// exists. It turns false again when the target is cleared, which the drive to the bank relies on.
bool ArrowSet() { return PlayerNavigation::instance && PlayerNavigation::instance->target; }

// A camera of the mission's own (its cut-scenes' shots) showing: it draws over the gameplay view.
std::string MissionCameraShowing(const Transform& mission) {
  // The first match is enough: the tests compare the result with an empty string, and on a failure
  // the name tells which shot still covers the view.
  for (const auto& c : FindObjectsOfType<Camera>())
    if (c->gameObject().activeInHierarchy() && c->transform().IsChildOf(mission)) return c->gameObject().name();
  return "";
}

// Null unless the hero is marked as in a car and a current car is set. The autopilot gets this
// function itself and not its result, so the car can be looked up afresh while he gets in or is
// taken out.
Transform* DrivenCar() {
  auto ui = RQ_HeroUIManager::instance;
  return ui && ui->EnterCarBool && ui->CurrentCpcCar ? &ui->CurrentCpcCar->transform() : nullptr;
}

// From the missions button to the mission's briefing and the start button pressed.
void OpenAndStart(testsupport::Autopilot& pilot, testsupport::ShippedRun& run, int mission) {
  // Missions count from 0 here and in the log, while the script headers count the buttons from 1:
  // mission 2 is the third button, the car chase. This ends when the log reports the load, and the
  // callers press START themselves.
  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.WaitAndClick("MissionsButton", 3));
  pilot.Step(3);
  ASSERT_TRUE(pilot.ClickChild("Mission Buttons", mission));
  const std::string loaded = "Mission Loaded Safely: " + std::to_string(mission);
  // A failed assertion leaves only this helper. The callers go on to look for their mission's
  // object, and their own assertion on it ends the test if nothing was loaded.
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains(loaded); }, 1)) << run.log().Dump();
}

// Goes to RecordIfAsked as the opening text of the recorded script. Its lines begin with #, the
// mark that MenuLines drops when it reads a script.
const char* const kBankHeader =
    "# The bank robbery, played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_bank_robbery.txt --seconds 80\n"
    "# The missions button, mission 1's button, the intro, START on the typed briefing, the walk\n"
    "# behind the arrow to the bank, the second cut-scene, the fight with the two suspects, the\n"
    "# complete panel five seconds after the last, and NEXT MISSION: three seconds later the drug\n"
    "# deal is loaded (\"Mission Loaded Safely: 1\"). Recorded by frame (1280 x 720).";

// From the missions button to the complete panel and NEXT: the drug deal loaded three seconds
// after it, or, with the services, after the interstitial NEXT shows has closed.
void PlayBankRobbery(testsupport::Autopilot& pilot, testsupport::ShippedRun& run, bool advert) {
  OpenAndStart(pilot, run, 0);
  auto mission = FindObjectOfType<BankRobbery>();
  ASSERT_TRUE(mission);
  ASSERT_TRUE(MissionManager::IsMissionActive);
  pilot.Step(2);
  // The town's bank building is hidden while the robbery is on; the same object has to show again
  // by the time the complete panel is up.
  EXPECT_FALSE(MissionManager::instance->bankBuilding->activeSelf());

  // The intro is not skipped in this run, so the limit has to cover both the cut-scene and the
  // typing of the briefing.
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 15)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil(ArrowSet, 2)) << "START set no target";
  EXPECT_EQ(MissionCameraShowing(mission->transform()), "") << "the intro still covers the walk";
  ASSERT_TRUE(pilot.FollowArrow(Hero, 1.0f, 90)) << "never reached the bank: " << run.log().Dump();
  // Reaching the bank does not start the fight at once: the second cut-scene comes first, and
  // isFightStart tells that the suspects can be fought.
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->isFightStart; }, 8)) << "no second cut-scene";
  // The mission's own counters end the fight, so the frame number noted next belongs to the moment
  // the last suspect is counted.
  ASSERT_TRUE(pilot.Fight(Hero, [&] { return mission->deadCount >= mission->suspectCount; }, 30, 120))
      << "the suspects still stand";
  const int lastKill = Time::frameCount();
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 6));
  // Frames times the frame length give game time, whatever the speed of the machine. With frames
  // of 0.02 s, for example, 250 of them make 5.0 s, and 246 to 254 would pass.
  EXPECT_NEAR((Time::frameCount() - lastKill) * run.t().frameDelta(), 5.0, 0.1);
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_TRUE(MissionManager::instance->bankBuilding->activeSelf());

  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.ClickButton("NextButton"));
  // The card is gone again by the time the wait ends, so the flag has to remember that it was
  // seen.
  bool shown = false;
  // Without adverts the load follows NEXT by three seconds, so 3.5 is enough and would also show
  // up a delay. With them the interstitial's 8 seconds come on top, hence 20.
  ASSERT_TRUE(pilot.WaitUntil(
      [&] {
        // The card is looked at before the log on each call, so an advert still up at the moment
        // of the load is noticed too. Cards of other kinds do not count.
        if (auto card = kit::adsim::ShowingCard(); card && card->details().kind == kit::adsim::Kind::Interstitial)
          shown = true;
        return run.log().Contains("Mission Loaded Safely: 1");
      },
      advert ? 20 : 3.5));
  // Works both ways: the run with services must show an interstitial, and the run without them
  // must show none.
  EXPECT_EQ(shown, advert);
  EXPECT_FALSE(kit::adsim::ShowingCard()) << "the drug deal loaded under the advert";
  // NEXT has moved the saved number from 0, the robbery, to 1, the drug deal.
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 1);
  EXPECT_TRUE(FindObjectOfType<DrugDeal>());
  // Writes the summary line into the log, so it has to run before the check that reads it. The new
  // mission is already active there, while the last panel is still the robbery's.
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active yes, current 1, task started no, last panel complete"));
}

TEST(StoryMissionRun, BankRobberyFromItsButtonToTheDrugDeal) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  PlayBankRobbery(pilot, run, false);
  // Assertions inside PlayBankRobbery return only from that function. Without this check a run
  // that broke off halfway could still be written out as the script.
  if (HasFatalFailure()) return;
  EXPECT_TRUE(pilot.RecordIfAsked("mission_bank_robbery.txt", kBankHeader));
}

const char* const kBankCarHeader =
    "# The bank robbery reached by car, played headless in the boy's town and recorded by its game\n"
    "# test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_bank_by_car.txt --seconds 150\n"
    "# The missions button, mission 1's button, the intro, START on the typed briefing; the walk to\n"
    "# the parked car nearest the start and ENTER CAR; the drive along the lanes to the bank, where\n"
    "# the mission takes the hero out of the car before the second cut-scene; the fight with the two\n"
    "# suspects and the complete panel. Recorded by frame (1280 x 720).";

// The parked car nearest the hero (one of the town's, with its drivable copy to give).
GameObject* NearestParkedCar() {
  // Stays null when no car qualifies, which the caller has to check before it uses the result.
  GameObject* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& p : FindObjectsOfType<TrafficCarSpawner>()) {
    // A spawner that is inactive or has no NewTrafficCar could not give the hero a car to drive,
    // however near it stands.
    if (!p->gameObject().activeInHierarchy() || !p->NewTrafficCar) continue;
    const float d = Vector3::Distance(p->transform().position(), Hero()->position());
    // The comma keeps both assignments under the one condition, so the distance and the car belong
    // together. Of two cars equally far away the first one found stays.
    if (d < bestDistance) bestDistance = d, best = &p->gameObject();
  }
  return best;
}

TEST(StoryMissionRun, BankRobberyReachedByCarTakesTheHeroOutFirst) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  OpenAndStart(pilot, run, 0);
  auto mission = FindObjectOfType<BankRobbery>();
  ASSERT_TRUE(mission);
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 15)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil(ArrowSet, 2)) << "START set no target";
  // Chosen after START, because the distance is measured from where the hero stands at that
  // moment.
  GameObject* nearest = NearestParkedCar();
  ASSERT_TRUE(nearest);
  const Ref<GameObject> parked(*nearest);
  ASSERT_TRUE(pilot.EnterCar([&] { return parked.get(); }, 30)) << "never got into the parked car";
  const Ref<GameObject> car = RQ_HeroUIManager::instance->CurrentCpcCar;
  // Kept now, while the arrow still points at the bank: the mission can clear the arrow's target
  // as soon as the car gets there.
  const Ref<Transform> bank = PlayerNavigation::instance->target;
  ASSERT_TRUE(bank);
  // The drive succeeds in two ways: the autopilot reports the arrival, or the arrow has lost its
  // target because the mission took over at the bank point. The second can come before the car is
  // close enough for the first, so a false from DriveTo alone is no failure.
  ASSERT_TRUE(pilot.DriveTo([&] { return bank ? bank->position() : Hero()->position(); }, DrivenCar, 1.5f, 60, 120) ||
              !ArrowSet())
      << "never reached the bank";
  // The bank point took the car for the hero: out of it, on the point, then the cut-scene.
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->isFightStart; }, 10)) << "no second cut-scene";
  // The test never presses anything to leave the car, so these two checks show that the mission
  // itself has put the hero back on his feet.
  EXPECT_FALSE(RQ_HeroUIManager::instance->EnterCarBool);
  EXPECT_TRUE(Hero()->gameObject().activeInHierarchy());
  // Out of the car he stands as it faced: a step toward the suspects turns him to them.
  ASSERT_GT(mission->realFighter->transform().childCount(), 0);
  const Ref<Transform> suspect = mission->realFighter->transform().Child(0);
  // The result is not asserted: the step is there for the turn it gives him, and the fight goes on
  // whether or not he has arrived. Should the suspect be gone, the hero's own position stands in
  // as the goal.
  pilot.GoTo([&] { return suspect ? suspect->position() : Hero()->position(); }, Hero, 1.2f, 1.5);
  ASSERT_TRUE(pilot.Fight(Hero, [&] { return mission->deadCount >= mission->suspectCount; }, 30, 120))
      << "the suspects still stand";
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 6));
  EXPECT_FALSE(MissionManager::IsMissionActive);
  // NEXT is not pressed in this run, so the mission number in the report is still the robbery's 0.
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 0, task started no, last panel complete"));
  EXPECT_TRUE(pilot.RecordIfAsked("mission_bank_by_car.txt", kBankCarHeader));
}

// The menus of a first start as play_boy.txt plays them, as the splash run's opening lines.
std::string MenuLines() {
  // Gathers the script's input lines without its blank lines and # comments, since the new script
  // has a header of its own. The reading strips each line's end, so a newline is put back after
  // each one kept.
  std::string lines;
  std::istringstream text(testsupport::ShippedScriptText("play_boy.txt"));
  for (std::string line; std::getline(text, line);)
    if (!line.empty() && line[0] != '#') lines += line + "\n";
  return lines;
}

// Ends with a newline, unlike the other headers, because the menu lines are joined straight on to
// it. Without that the first menu step would become part of the last comment line and be lost.
const char* const kBankSplashHeader =
    "# The bank robbery from a new player's first start (1280 x 720), headless from the splash with\n"
    "# the services' test adverts (each closes itself after 8 s; the game stands still meanwhile):\n"
    "#   herotown --headless --input content/input/mission_bank_splash.txt --seconds 150 --data-dir DIR\n"
    "# The menu steps of play_boy.txt reach the boy's scene; then as mission_bank_robbery.txt, recorded\n"
    "# by frame from its game test after them: the missions button, mission 1, START, the walk to the\n"
    "# bank, the fight, the complete panel and NEXT MISSION, whose interstitial shows and closes\n"
    "# before the drug deal is loaded (\"Mission Loaded Safely: 1\").\n";

TEST(StoryMissionRun, BankRobberyFromTheSplashShowsTheAdvertBeforeTheDrugDeal) {
  testsupport::ShippedRunOptions options = RunOptions();
  // Starts at the splash, scene 0, where the other runs use the default scene. The menus have to
  // lead from there to build index 2, the boy's scene.
  options.scene = 0;
  testsupport::ShippedRun run(options);
  run.Load();
  ASSERT_EQ(run.Play("play_boy.txt"), 0);
  // Waits for the scene and the hero together: the active scene alone does not tell that his
  // controller has set its instance, and the autopilot needs him.
  ASSERT_TRUE(run.t().RunUntil(
      [] { return SceneManager::GetActiveScene().buildIndex == 2 && RQ_CharacterController::instance; }, 60 * 50));
  run.t().StepSeconds(2);
  // Made only after the menus, whose taps come from play_boy.txt and not from the autopilot. That
  // is why MenuLines adds them to the recording at the end.
  testsupport::Autopilot pilot(run.t());
  PlayBankRobbery(pilot, run, true);
  if (HasFatalFailure()) return;
  // NEXT's advert reached the analytics: its impression after the game's start events.
  std::ifstream events(run.dataDir() + "/analytics/analytics_a.jsonl");
  std::stringstream lines;
  lines << events.rdbuf();
  const std::string text = lines.str();
  // The position is kept and not just the presence, because the next search begins there: an
  // interstitial logged before the gameplay event would not satisfy it.
  const auto gameplay = text.find("\"FB_GamePlay\"");
  ASSERT_NE(gameplay, std::string::npos);
  EXPECT_NE(text.find("\"interstitial_shown_max_police\"", gameplay), std::string::npos) << text;
  EXPECT_TRUE(pilot.RecordIfAsked("mission_bank_splash.txt", kBankSplashHeader + MenuLines()));
}

const char* const kDrugHeader =
    "# The drug deal, played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_drug_deal.txt --seconds 80\n"
    "# The missions button, mission 2's button, SKIP on the intro, START on the typed briefing, the\n"
    "# walk along the pavements behind the arrow to the quay, and the fight with the three soldiers\n"
    "# up to the complete panel. Recorded by frame (1280 x 720).";

TEST(StoryMissionRun, DrugDealSkippedIntoTheFightOnTheQuay) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  // Mission 1 counted from 0 is the second button. It is opened straight from the menu, without
  // playing the robbery first.
  OpenAndStart(pilot, run, 1);
  auto mission = FindObjectOfType<DrugDeal>();
  ASSERT_TRUE(mission);
  ASSERT_TRUE(pilot.WaitAndClick("SkipButton", 3));
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 10)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil(ArrowSet, 2)) << "START set no target";
  // Shows that the mission itself took note of the SKIP press, and not only that the briefing came
  // up afterwards.
  EXPECT_TRUE(mission->isCutSceneSkip);
  EXPECT_EQ(MissionCameraShowing(mission->transform()), "") << "the intro still covers the walk";
  ASSERT_TRUE(pilot.FollowArrow(Hero, 1.0f, 120)) << "never reached the quay: stopped at " << Hero()->position().x << ", " << Hero()->position().z;
  // The soldiers' group is switched on by the arrival at the quay, so the fight has to wait until
  // it is active.
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->fightingSoliders->activeSelf(); }, 2));
  // The mission's count of the dead decides when to stop. The message adds that count and where
  // everyone stands, to tell a soldier out of reach from one who was not beaten.
  ASSERT_TRUE(pilot.Fight(Hero, [&] { return mission->deadEnemy >= mission->totalEnemy; }, 30, 150))
      << "the soldiers still stand: " << mission->deadEnemy << " dead; " << Positions(*mission->fightingSoliders)
      << " hero " << Hero()->position().x << ", " << Hero()->position().y << ", " << Hero()->position().z;
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 5));
  // Looks at each soldier and not at the group: by the time the panel shows, none of them may
  // still be lying about active.
  for (int i = 0; i < mission->fightingSoliders->transform().childCount(); ++i)
    EXPECT_FALSE(mission->fightingSoliders->transform().GetChild(i).gameObject().activeSelf());
  EXPECT_FALSE(MissionManager::IsMissionActive);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 1, task started no, last panel complete"));
  EXPECT_TRUE(pilot.RecordIfAsked("mission_drug_deal.txt", kDrugHeader));
}

const char* const kChaseHeader =
    "# The car chase, played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_car_chase.txt --seconds 150\n"
    "# The walk out of the park to the kerb, the missions button, mission 3's button, the intro,\n"
    "# START on the typed briefing: mobile car 3 is placed in front of the hero, on the road; OK on\n"
    "# the instruction, the walk to its door and ENTER; the drive along the lanes\n"
    "# after the thief's car and the four rams until his health bar is empty, the\n"
    "# closing cut-scene, the complete panel and NEXT MISSION: three seconds later the sniper is\n"
    "# loaded (\"Mission Loaded Safely: 3\"). Recorded by frame (1280 x 720).";

// The pavement's edge nearest the hero's start, on the road's side: the car he is given is put
// in front of him, and "Player Start" lies in the park among trees and benches.
Vector3 Kerb() {
  auto lanes = FindObjectOfType<kit::traffic::LaneNetwork>();
  // Starting from the hero's own position gives a usable answer even when the network has no
  // lanes.
  Vector3 best = Hero()->position();
  float bestDistance = 1e9f;
  for (const auto& lane : lanes->lanes) {
    Vector3 at;
    lane->Project(Hero()->position(), &at);
    // Each lane offers one point, and the one nearest the hero wins. Distance and point are
    // replaced together, so they always describe the same lane.
    if (const float d = Vector3::Distance(at, Hero()->position()); d < bestDistance) bestDistance = d, best = at;
  }
  NavMeshHit hit;
  // The lane's point lies out on the road, so it is moved to walkable ground found within 8 of it.
  // When there is none, the lane's point itself is returned.
  return NavMesh::SamplePosition(best, hit, 8, NavMesh::AllAreas) ? hit.position : best;
}

TEST(StoryMissionRun, CarChaseDrivenAndRammedToTheSniper) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  // Worked out once, before he moves, and held by value: asked again on the way, Kerb would
  // measure from his new position and the goal could shift.
  const Vector3 kerb = Kerb();
  // The walk comes before the mission is opened, because START places the car in front of wherever
  // he is standing.
  ASSERT_TRUE(pilot.GoTo([&] { return kerb; }, Hero, 0.5f, 20)) << "never reached the road";
  OpenAndStart(pilot, run, 2);
  auto mission = FindObjectOfType<ChaseCar>();
  ASSERT_TRUE(mission);
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 15)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil([] { return VehicleSpawner::Instance && VehicleSpawner::Instance->currSpawnVehicle; }, 2))
      << "no car placed: " << run.log().Dump();
  // Read only after the wait has seen it set, since the spawner has no car to give until START has
  // been pressed.
  Ref<GameObject> car = VehicleSpawner::Instance->currSpawnVehicle;
  ASSERT_TRUE(pilot.WaitAndClick("OkButton", 3)) << "no instruction";
  Ref<GameObject> thief = mission->aiCar;
  // The thief's car exists before the chase but stays inactive until OK is pressed on the
  // instruction.
  ASSERT_TRUE(pilot.WaitUntil([&] { return thief && thief->activeSelf(); }, 1)) << "OK did not let the thief go";
  auto detect = thief->GetComponentInChildren<DetectPlayerChaseMission>();
  ASSERT_TRUE(detect);
  ASSERT_TRUE(pilot.EnterCar([&] { return car.get(); }, 20)) << "never got into the car: " << run.log().Dump();
  // Sitting in the car is not enough for the chase: the mission has to notice it too, and the
  // camera and arrow checks below hold only from then on.
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->isPlayerEnterInVehicle; }, 2));
  // The chase is seen through the car's camera, not through the intro's held last shot.
  EXPECT_EQ(MissionCameraShowing(mission->transform()), "");
  EXPECT_TRUE(RQ_HeroUIManager::instance->CPC_Camera->gameObject().activeInHierarchy());
  EXPECT_EQ(PlayerNavigation::instance->target.get(), &thief->transform());
  const Ref<Transform> thiefAt(thief->transform());
  // A copy of the last reading, because detect may be gone by the end of the chase. The message
  // and the check on the empty bar can then still use it.
  float health = detect->currentHealt;
  const bool caught = pilot.Ram([&] { return thiefAt.get(); }, DrivenCar,
                                [&] {
                                  // This condition also takes the reading: each time Ram asks it,
                                  // the health is copied while detect is still there. Once detect
                                  // is gone it answers true, as it does when isTriggerExit is not
                                  // set.
                                  if (detect) health = detect->currentHealt;
                                  return !detect || !detect->isTriggerExit;
                                },
                                [&] { return mission->lastCutScene && mission->lastCutScene->gameObject().activeSelf(); },
                                150);
  // One more reading, as the health may have changed since Ram last asked the condition above.
  if (detect) health = detect->currentHealt;
  ASSERT_TRUE(caught) << "the thief got away: health " << health;
  // Four rams of a quarter each, the last one emptying the bar.
  EXPECT_NEAR(health, 0, 1e-4);
  EXPECT_FALSE(thief->activeSelf());
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 8))
      << "no complete panel after the closing cut-scene";
  EXPECT_FALSE(RQ_HeroUIManager::instance->EnterCarBool);
  EXPECT_TRUE(Hero()->gameObject().activeInHierarchy());
  // The mission sets him down at dummyPlayer after the closing cut-scene, wherever the chase has
  // ended; 1.5 leaves room for him to settle.
  EXPECT_LT(Vector3::Distance(Hero()->position(), mission->dummyPlayer->position()), 1.5f);
  EXPECT_FALSE(MissionManager::IsMissionActive);

  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.ClickButton("NextButton"));
  // No services run here, so no advert comes between NEXT and the load, and the three seconds fit
  // into 3.5.
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains("Mission Loaded Safely: 3"); }, 3.5));
  // The chase was mission 2, so NEXT has saved 3, the sniper.
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 3);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active yes, current 3, task started no, last panel complete"));
  EXPECT_TRUE(pilot.RecordIfAsked("mission_car_chase.txt", kChaseHeader));
}

}  // namespace


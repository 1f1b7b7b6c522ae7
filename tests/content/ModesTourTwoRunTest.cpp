// The second rides and modes tour, from the start of the game with the kits attached: the
// phone's crocodile, shark, helicopter, car and bike, the bottle, duck and stunt games entered
// and left, the tram boarded and left, the car parking and mega ramp offers at the airport
// taken and skipped, and home. The live test plays it through the controls only; with
// HEROTOWN_RECORD=1 it writes content/input/modes_tour_2.txt, which the replay test plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "support/Autopilot.h"
#include "support/SplashRun.h"

namespace {

using namespace engine;
using Skins = RQ_HeroPlayerSkinsHandler;

// The tour's design events, in the order it sends them: a bottle start sends "MegaRamp", and
// the shooting games' ends go home.
const std::vector<std::string> kEvents = {
    "FB_MobileCrocodile", "FB_MobileShark", "FB_MobileHelicopterCount0", "FB_Cars0",    "FB_Bike0",
    "FB_MegaRamp",        "FB_Home",        "FB_StartDuckShooting",      "FB_Home",     "FB_JungleStunt",
    "FB_CarParking",      "FB_MegaRamp",    "FB_Home"};

Transform* Hero() {
  auto s = Skins::Instance;
  return s && s->SelectedPlayer && s->SelectedPlayer->activeSelf() ? &s->SelectedPlayer->transform() : nullptr;
}

std::string Text(const Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

bool OnFoot() {
  auto s = Skins::Instance;
  return s && s->SelectedPlayer && s->SelectedPlayer->activeInHierarchy() && !s->SelectedPlayer->transform().parent();
}

// Until no advert card has shown for a second: one often follows another.
bool ClearOfAdverts(testsupport::Autopilot& pilot) {
  auto card = [] { return Ref<GameObject>(GameObject::Find("Ad Card")).get() != nullptr; };
  for (int tries = 0; tries < 10; ++tries) {
    if (!pilot.WaitUntil([&] { return !card(); }, 30)) return false;
    pilot.StepSeconds(1);
    if (!card()) return true;
  }
  return false;
}

void Press(testsupport::Autopilot& pilot, const char* key) {
  pilot.Key(key, true);
  pilot.Step(5);
  pilot.Key(key, false);
  pilot.StepSeconds(0.5);
}

// The phone, one of its pages and a choice on it by key.
void Phone(testsupport::Autopilot& pilot, const char* page, const char* choice = nullptr) {
  ASSERT_TRUE(ClearOfAdverts(pilot));
  Press(pilot, "M");
  Press(pilot, page);
  if (choice) Press(pilot, choice);
}

std::vector<std::string> Events(const LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& e : log.entries())
    if (std::find(kEvents.begin(), kEvents.end(), e.text) != kEvents.end()) out.push_back(e.text);
  return out;
}

void ExpectAtHome() {
  auto s = Skins::Instance;
  ASSERT_TRUE(s && s->SelectedPlayer);
  Ref<GameObject> home = GameObject::Find("Teleport Home");
  ASSERT_TRUE(home);
  EXPECT_LT((s->SelectedPlayer->transform().position() - home->transform().position()).magnitude(), 2);
  EXPECT_FALSE(s->CrocodileSpawnBool || s->HelicopterSpawnBool || s->BoatSpawnBool || s->MegaRampBool ||
               s->CarParkingBool || s->BottleShootingBool || s->DuckShootingBool || s->JungleStuntBool ||
               s->RideJhulaBool);
}

TEST(ModesTourTwoRun, LiveTheRidesModesGamesTramAndDrivingLevelsAreTakenAndLeftThroughTheControls) {
  testsupport::ShippedRun run(testsupport::FromTheSplash());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  // The menu steps of play_boy.txt.
  pilot.StepSeconds(15);
  pilot.Click({753, 200});  // start reward: LATER
  pilot.StepSeconds(0.5);
  pilot.Click({767, 207});  // calendar: CLOSE
  pilot.StepSeconds(0.5);
  pilot.Click({1067, 250});  // PLAY
  pilot.StepSeconds(14);
  pilot.Click({1073, 127});  // hero selection: PLAY
  ASSERT_TRUE(pilot.WaitUntil([] { return OnFoot(); }, 30)) << run.log().Dump();
  pilot.StepSeconds(3);
  auto s = Skins::Instance;
  ASSERT_TRUE(s);
  const double advert = 20;  // an interstitial and the app-open card after it hold the game

  // The crocodile and the shark from RIDES AND PLACES, each ridden and left with Q.
  for (const char* choice : {"I", "O"}) {
    Phone(pilot, "O", choice);
    ASSERT_TRUE(pilot.WaitUntil([&] { return s->CrocodileSpawnBool && !s->SelectedPlayer->activeSelf(); }, advert))
        << choice;
    pilot.StepSeconds(advert);
    Press(pilot, "Q");
    ASSERT_TRUE(pilot.WaitUntil([&] { return !s->CrocodileSpawnBool && OnFoot(); }, 5)) << choice;
    pilot.StepSeconds(2);
  }
  // HELICOPTERS: the first one, flown off the ground and left.
  Phone(pilot, "N", "U");
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->HelicopterSpawnBool; }, advert));
  pilot.StepSeconds(advert);
  Press(pilot, "Q");
  ASSERT_TRUE(pilot.WaitUntil([&] { return !s->HelicopterSpawnBool && OnFoot(); }, 5));
  pilot.StepSeconds(2);
  // CARS and BIKES: one of each called up beside him.
  Phone(pilot, "U", "U");
  pilot.StepSeconds(advert);
  Phone(pilot, "I", "U");
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->DummyMotorbikePrefab && s->DummyMotorbikePrefab->activeInHierarchy(); }, 3));
  pilot.StepSeconds(advert);

  // The bottle and duck games: entered from the phone and left with LEAVE, home again.
  struct Game {
    const char* choice;
    const char* leave;
    std::function<bool()> playing;
  };
  for (const Game& g : {Game{"X", "BottleLeaveButton",
                             [] { auto m = RQ_BottleShootingGameManager::Instance; return m && m->ReportActive(); }},
                        Game{"N", "DuckLeaveButton",
                             [] { auto m = RQ_DuckShootingGameManager::Instance; return m && m->ReportActive(); }}}) {
    Phone(pilot, "O", g.choice);
    ASSERT_TRUE(pilot.WaitUntil(g.playing, advert)) << g.leave;
    pilot.StepSeconds(advert);  // the loading panel, then the level's instruction
    ASSERT_TRUE(ClearOfAdverts(pilot));
    ASSERT_TRUE(pilot.WaitAndClick(g.leave, advert)) << g.leave;
    ASSERT_TRUE(pilot.WaitUntil([&] { return !g.playing() && OnFoot(); }, advert))
        << g.leave << " playing " << g.playing() << " on foot " << OnFoot() << run.log().Dump();
    pilot.StepSeconds(advert);
  }
  // The jungle stunt: entered from the page's JUNGLE STUNT and left with its LEAVE.
  Phone(pilot, "O");
  pilot.Click({433, 415});
  auto stunt = [] { auto m = RQ_JungleStuntGameManager::Instance; return m && m->ReportActive(); };
  ASSERT_TRUE(pilot.WaitUntil(stunt, advert));
  ASSERT_TRUE(ClearOfAdverts(pilot));
  ASSERT_TRUE(pilot.WaitUntil([] { return Ref<GameObject>(GameObject::Find("Level Count UI")).get() != nullptr; }, 40))
      << run.log().Dump();
  pilot.StepSeconds(2);
  ASSERT_TRUE(ClearOfAdverts(pilot));
  ASSERT_TRUE(pilot.ClickButton("Leave"));
  ASSERT_TRUE(pilot.WaitUntil([&] { return !stunt() && OnFoot(); }, 10)) << run.log().Dump();
  pilot.StepSeconds(advert);

  // The tram from the page's fairground column: boarded, a stretch ridden, left.
  Phone(pilot, "O");
  ASSERT_TRUE(pilot.ClickButton("Ride Item 1"));
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->TramBoy && s->TramBoy->activeInHierarchy(); }, advert));
  pilot.StepSeconds(advert);
  ASSERT_TRUE(ClearOfAdverts(pilot));
  ASSERT_TRUE(pilot.WaitAndClick("TramExit", 5));
  ASSERT_TRUE(pilot.WaitUntil([&] { return OnFoot() && !s->TramBoy->activeInHierarchy(); }, 5));
  pilot.StepSeconds(2);

  // To the airport, then on foot onto the car parking's and the mega ramp's offers: WATCH VIDEO
  // (Return) starts each level, SKIP ends it.
  Phone(pilot, "O");
  pilot.Click({560, 303});  // AIRPORT
  pilot.StepSeconds(3);
  struct Level {
    const char* place;
    const char* offer;
    Ref<GameObject> Skins::*panel;
    bool Skins::*playing;
    Ref<GameObject> Skins::*skip;
  };
  for (const Level& l : {Level{"MiniGame CarParking", "Car Parking Offer", &Skins::CarParkingPannel, &Skins::CarParkingBool, &Skins::CarParkingSkipButton},
                         Level{"MiniGame MegaRamp", "Mega Ramp Offer", &Skins::MegaRampPannel, &Skins::MegaRampBool, &Skins::MegaRampSkipButton}}) {
    // Far offers are culled (inactive): found by their place, 8 m before the level's start.
    Ref<GameObject> place = GameObject::Find(l.place);
    ASSERT_TRUE(place) << l.place;
    const Vector3 at = place->transform().TransformPoint({0, 0, -8});
    ASSERT_TRUE(pilot.GoTo([at] { return at; }, [] { return Hero(); }, 1.5f, 60))
        << l.offer << " from " << Text(Hero() ? Hero()->position() : Vector3{}) << " to " << Text(at) << run.log().Dump();
    pilot.Release();
    // The offer is switched on again by the culling's next pass.
    ASSERT_TRUE(pilot.WaitUntil([&] { return ((*s).*l.panel) && ((*s).*l.panel)->activeInHierarchy(); }, 15)) << l.offer;
    pilot.StepSeconds(1);
    ASSERT_TRUE(ClearOfAdverts(pilot));
    Press(pilot, "Return");
    ASSERT_TRUE(pilot.WaitUntil([&] { return (*s).*l.playing; }, 5)) << l.offer;
    pilot.StepSeconds(advert);
    ASSERT_TRUE(pilot.WaitUntil([&] { return ((*s).*l.skip) && ((*s).*l.skip)->activeInHierarchy(); }, 5)) << l.offer;
    ASSERT_TRUE(ClearOfAdverts(pilot));
    ASSERT_TRUE(pilot.ClickButton(((*s).*l.skip)->name()));
    ASSERT_TRUE(pilot.WaitUntil([&] { return !((*s).*l.playing) && OnFoot(); }, 10)) << l.offer;
    pilot.StepSeconds(advert);
  }

  // HOME.
  Phone(pilot, "O");
  pilot.Click({307, 247});
  pilot.StepSeconds(5);
  ExpectAtHome();
  EXPECT_EQ(Events(run.log()), kEvents);
  EXPECT_TRUE(pilot.RecordIfAsked("modes_tour_2.txt",
                                  "# The second rides and modes tour, from a new player's first start (1280 x 720), "
                                  "headless from the splash:\n"
                                  "#   herotown --headless --data-dir <fresh folder> --input "
                                  "content/input/modes_tour_2.txt --seconds 530\n"
                                  "# Recorded by ModesTourTwoRun.Live (HEROTOWN_RECORD=1): the phone's crocodile, "
                                  "shark, helicopter, car and bike;\n"
                                  "# the bottle, duck and stunt games entered and left; the tram boarded and left; "
                                  "at the airport the car\n"
                                  "# parking and mega ramp offers taken (Return) and skipped; HOME."));
}

TEST(ModesTourTwoRun, TheShippedScriptReplaysTheTourAndItsEventsEndingAtHome) {
  testsupport::ShippedRun run(testsupport::FromTheSplash());
  run.Load();
  ASSERT_FALSE(testsupport::ShippedScriptText("modes_tour_2.txt").empty());
  EXPECT_EQ(run.Play("modes_tour_2.txt"), 0);
  bool crocodile = false, shark = false, helicopter = false, parking = false, ramp = false, tram = false;
  run.Step(530 * 50, [&] {
    auto s = Skins::Instance;
    if (!s) return;
    crocodile = crocodile || (s->CrocodileSpawnBool && s->CrocodileCount == 1);
    shark = shark || (s->CrocodileSpawnBool && s->CrocodileCount == 2);
    helicopter = helicopter || s->HelicopterSpawnBool;
    parking = parking || s->CarParkingBool;
    ramp = ramp || s->MegaRampBool;
    tram = tram || (s->TramBoy && s->TramBoy->activeInHierarchy());
  });
  const auto& log = run.log();
  EXPECT_TRUE(log.Contains("Scene loaded: GameplayBoy (2)"));
  for (const auto& e : log.entries())
    EXPECT_TRUE(e.text.find("FAILED") == std::string::npos && e.text.find("Exception") == std::string::npos) << e.text;
  EXPECT_TRUE(log.Contains("Leaving Game..."));
  EXPECT_TRUE(crocodile && shark && helicopter && parking && ramp && tram)
      << crocodile << shark << helicopter << parking << ramp << tram;
  EXPECT_EQ(Events(log), kEvents);
  ExpectAtHome();
  std::ifstream events(run.dataDir() + "/analytics/analytics_a.jsonl");
  std::stringstream lines;
  lines << events.rdbuf();
  std::size_t from = 0;
  for (const std::string& e : kEvents) {  // the same events in the same order
    const std::size_t at = lines.str().find(e, from);
    ASSERT_NE(at, std::string::npos) << e;
    from = at + e.size();
  }
}

}  // namespace

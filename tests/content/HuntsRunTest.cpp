// The three hunts won as a player wins them, through the controls only: the walk onto the
// hunt's offer, its watch button, the ride's stick (the crocodile onto each fish, the boat into
// each shark) or the helicopter's guns, the success panel and its exit. With HEROTOWN_RECORD=1
// each run writes what it fed as its shipped script under content/input/.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "support/Autopilot.h"
#include "support/ShippedRun.h"
#include "kits/character/HealthController.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/TrafficCarSpawner.h"

namespace {

using namespace engine;
using testsupport::Autopilot;

// The hero's transform, or null when there is no hero or he is inactive in the scene. The
// autopilot is given this function itself, so the lookup can be made anew; a caller that
// dereferences the result must know he is active.
Transform* Hero() {
  auto hero = RQ_CharacterController::instance;
  return hero && hero->gameObject().activeInHierarchy() ? &hero->transform() : nullptr;
}

// Positions for failure messages, to one decimal: (-196, 0, -122) becomes "(-196.0, 0.0, -122.0)".
// snprintf cuts whatever goes past the 95 characters that fit, so the buffer can't overrun.
std::string At(const Vector3& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return text;
}

testsupport::ShippedRunOptions RunOptions() {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  return o;
}

// The phone's RIDES AND PLACES page and its entry `item`.
void TeleportFromThePhone(Autopilot& pilot, int item) {
  // Each key is held for five steps and released, with a second for the phone to follow before the
  // next input. The order matters: O chooses a page of the phone that M opened, and the item is
  // clicked on that page.
  pilot.Key("M", true);
  pilot.Step(5);
  pilot.Key("M", false);
  pilot.StepSeconds(1);
  pilot.Key("O", true);
  pilot.Step(5);
  pilot.Key("O", false);
  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.ClickButton("Item " + std::to_string(item)));
  pilot.StepSeconds(1);
  // The page stays open after a choice.
  pilot.Key("Backspace", true);
  pilot.Step(5);
  pilot.Key("Backspace", false);
  pilot.StepSeconds(1);
}

// Walks onto the offer named `offer` and takes it with its panel's watch button.
void TakeOffer(Autopilot& pilot, const char* offer, std::vector<Vector3> via = {}) {
  // Looked up before the walk, so a wrong offer name fails here at once and not at the end of the
  // way.
  Ref<GameObject> pad = GameObject::Find(offer);
  ASSERT_TRUE(pad) << offer;
  for (const Vector3& p : via)
    ASSERT_TRUE(pilot.GoTo([p] { return p; }, Hero, 1.5f, 90)) << "never reached " << At(p) << ": " << At(Hero()->position());
  const Vector3 at = pad->transform().position();
  ASSERT_TRUE(pilot.GoTo([at] { return at; }, Hero, 0.8f, 90)) << "never reached " << offer << ": " << At(Hero()->position());
  // ScreenPoint fills `watch`, but just its result counts here: the button being on screen is the
  // sign that the offer's panel has opened. The offer is then taken with Return, not with a click
  // at that point.
  Vector2 watch;
  ASSERT_TRUE(pilot.WaitUntil([&] { return Autopilot::ScreenPoint("WatchButton", watch); }, 3)) << "no offer at " << offer;
  pilot.StepSeconds(0.5);
  pilot.Key("Return", true);  // WATCH VIDEO
  pilot.Step(5);
  pilot.Key("Return", false);
}

// The nearest of `targets` still out (shown) from `from`.
Ref<GameObject> NearestShown(const std::vector<Ref<GameObject>>& targets, const Vector3& from) {
  // A linear search that skips null and hidden entries. The strict comparison keeps the earlier of
  // two targets at the same distance, and the result is null when nothing is shown, so callers
  // assert it before use.
  Ref<GameObject> best;
  for (const auto& o : targets)
    if (o && o->activeSelf() &&
        (!best || Vector3::Distance(o->transform().position(), from) < Vector3::Distance(best->transform().position(), from)))
      best = o;
  return best;
}

void PressKey(Autopilot& pilot, const char* key) {
  pilot.Key(key, true);
  pilot.Step(5);
  pilot.Key(key, false);
  pilot.Step(5);
}

// Looks at entries 6 to 10 of the teleport list, both included, and skips empty ones. The size
// check ends the search early on a shorter list: with 9 entries just 6, 7 and 8 are looked at.
bool AtADropPoint(const RQ_HeroPlayerSkinsHandler& s, const Vector3& at) {
  for (std::size_t i = 6; i <= 10 && i < s.teleportLocations.size(); ++i)
    if (s.teleportLocations[i] && Vector3::Distance(at, s.teleportLocations[i]->position()) < 1) return true;
  return false;
}

const char* const kFishHeader =
    "# The fish hunt won through the controls, recorded by its game test (HuntsRun.FishHunt):\n"
    "#   herotown --headless --scene 2 --data-dir <fresh folder> --input content/input/minigame_fish.txt --seconds 165\n"
    "# The phone (M), RIDES AND PLACES (O) and BEACH; the walk to the fish hunt's ring on the sand and\n"
    "# WATCH VIDEO (Return): the hero rides the crocodile from its spot off the beach with the fish\n"
    "# out off the harbour. The stick steers it onto five fish in turn (\"Fishes Caught: 5/5\"), the\n"
    "# success panel shows 5 s after the fifth, and EXIT (Q) ends the ride and the mode: the fish go,\n"
    "# the hero stands at a drop point on the shore. The log holds \"AcceptMission\" and ends with\n"
    "# \"MiniGame: mode none, level 7, last panel success\". Recorded by frame (1280 x 720).";

TEST(HuntsRun, FishHuntFromItsOfferToTheSuccessPanelAndTheRidesExit) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  Autopilot pilot(run.t());
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->_FishModeController);
  auto mode = s->_FishModeController;
  pilot.StepSeconds(1);
  TeleportFromThePhone(pilot, 13);  // BEACH
  TakeOffer(pilot, "Fish Hunt Offer", {{-196, 0, -122}});
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->CrocodileSpawnBool; }, 3));
  ASSERT_TRUE(mode->isFishModeActive);
  EXPECT_EQ(s->CrocodileCount, 1);
  // Reads the handler on each call and gives null while there is no crocodile, so no pointer to an
  // earlier one is kept.
  auto croc = [&]() -> Transform* { return s->InstantiatedCrocodile ? &s->InstantiatedCrocodile->transform() : nullptr; };
  int lastCatch = 0;
  // Target and count are read again on each pass. The loop also ends once the count no longer
  // equals the number of fish already hunted, which matters because the target moves: the header
  // tells of five fish, yet the target reads 7 after the loop.
  for (int fish = 0; fish < mode->targetFishes && mode->currentFishesCaught == fish; ++fish) {
    Ref<GameObject> next = NearestShown(mode->spawnedFishes, croc()->position());
    ASSERT_TRUE(next);
    const auto caught = [&] { return !next->activeSelf(); };
    ASSERT_TRUE(pilot.SwimTo([&] { return next->transform().position(); }, croc, 0.3f, 200, caught))
        << "fish " << fish << " out of reach: the crocodile at " << At(croc()->position());
    // SwimTo may end by coming within reach of the fish before the catch registers, so a short
    // wait follows.
    ASSERT_TRUE(pilot.WaitUntil(caught, 1)) << "fish " << fish << " not caught";
    // Overwritten on each catch, so after the loop it holds the frame of the last one, from which
    // the panel's delay is measured.
    lastCatch = Time::frameCount();
  }
  EXPECT_EQ(mode->targetFishes, 7);
  // The default of 0 makes a missing key fail the check.
  EXPECT_EQ(Settings::GetInt("TargetFishes", 0), 7);
  ASSERT_TRUE(pilot.WaitUntil([&] { return mode->successPanel->activeSelf(); }, 6));
  // Frames since the last catch times the length of a frame give seconds. At 0.02 s a frame, 250
  // frames are 5.0 s and the tolerance of 0.1 is five frames either way.
  EXPECT_NEAR((Time::frameCount() - lastCatch) * run.t().frameDelta(), 5.0, 0.1);

  pilot.StepSeconds(1);
  PressKey(pilot, "Q");  // the ride's EXIT
  pilot.StepSeconds(1);
  EXPECT_FALSE(mode->isFishModeActive || s->CrocodileSpawnBool || s->CrocodileMissionBool);
  EXPECT_TRUE(mode->spawnedFishes.empty());
  EXPECT_FALSE(mode->successPanel->activeSelf() || mode->uiGroup->activeSelf());
  // Hero() can be null, so this must hold before the next line dereferences it.
  ASSERT_TRUE(Hero());
  EXPECT_TRUE(AtADropPoint(*s, Hero()->position())) << At(Hero()->position());
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 7, last panel success");
  // Comes last so that a failed ASSERT above ends the test before a script can be written.
  EXPECT_TRUE(pilot.RecordIfAsked("minigame_fish.txt", kFishHeader));
}

const char* const kSharkHeader =
    "# The shark hunt won through the controls, recorded by its game test (HuntsRun.SharkHunt...):\n"
    "#   herotown --headless --scene 2 --data-dir <fresh folder> --input content/input/minigame_shark.txt --seconds 165\n"
    "# The walk from the start to the shark hunt's ring on the quay and WATCH VIDEO (Return): the\n"
    "# hero drives the boat from its spot in the harbour, out between the piers and round the\n"
    "# breakwater's east end to the sharks in the open sea, and rams five of them in turn (\"Shark\n"
    "# Caught: 5/5\"). The success panel shows 5 s after the fifth, and its EXIT leaves the boat: the\n"
    "# sharks go, the hero stands on the shore. The end report says\n"
    "# \"MiniGame: mode none, level 7, last panel success\". Recorded by frame (1280 x 720).";

// Follows the fish hunt's pattern with two differences: the boat needs waypoints to get out of the
// harbour, and the ride is left by the panel's own button instead of a key.
TEST(HuntsRun, SharkHuntFromItsOfferToTheSuccessPanelsExit) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  Autopilot pilot(run.t());
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  auto ui = RQ_HeroUIManager::instance;
  ASSERT_TRUE(s && s->_BoatModeController && ui);
  auto mode = s->_BoatModeController;
  pilot.StepSeconds(1);
  TakeOffer(pilot, "Boat Mission Offer");
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->BoatSpawnBool; }, 3));
  ASSERT_TRUE(mode->isBoatModeActive);
  EXPECT_EQ(mode->spawnedBoats.size(), mode->spawnPoints.size());
  auto boat = [&]() -> Transform* { return s->InstantiatedBoat ? &s->InstantiatedBoat->transform() : nullptr; };
  // Out of the harbour between the piers and round the breakwater's east end.
  for (const Vector3 p : {Vector3(140, 0, -205), Vector3(185, 0, -235), Vector3(190, 0, -285)})
    ASSERT_TRUE(pilot.DriveThrough([p] { return p; }, boat, 6, 30, 8)) << "the boat stopped at " << At(boat()->position());
  int lastCatch = 0;
  for (int shark = 0; shark < mode->targetBoats && mode->currentBoatsCaught == shark; ++shark) {
    Ref<GameObject> next = NearestShown(mode->spawnedBoats, boat()->position());
    ASSERT_TRUE(next);
    const auto caught = [&] { return !next->activeSelf(); };
    // The shark's position is given as a function, not as a point, so it can be read again while
    // the boat is under way. `caught` is passed as well, so the drive can end on the ram itself;
    // no further wait follows, unlike for the fish.
    ASSERT_TRUE(pilot.DriveThrough([&] { return next->transform().position(); }, boat, 0.5f, 60, 10, caught))
        << "shark " << shark << " missed: the boat at " << At(boat()->position());
    lastCatch = Time::frameCount();
  }
  EXPECT_EQ(mode->targetBoats, 7);
  // This key is written with a space, unlike the fish and vehicle keys, and has to match exactly.
  EXPECT_EQ(Settings::GetInt("Target Shark", 0), 7);
  EXPECT_FALSE(ui->CPC_Canvas->activeSelf()) << "the driving controls hide until the panel";
  ASSERT_TRUE(pilot.WaitUntil([&] { return mode->successPanel->activeSelf(); }, 6));
  EXPECT_NEAR((Time::frameCount() - lastCatch) * run.t().frameDelta(), 5.0, 0.1);

  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.ClickButton("ExitButton"));
  pilot.StepSeconds(1);
  EXPECT_FALSE(mode->isBoatModeActive || s->BoatSpawnBool);
  EXPECT_TRUE(mode->spawnedBoats.empty());
  EXPECT_FALSE(mode->successPanel->activeSelf() || mode->uiGroup->activeSelf());
  EXPECT_FALSE(ui->CPC_Canvas->activeSelf() || s->BoatExitButton->activeSelf());
  EXPECT_TRUE(Hero());
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 7, last panel success");
  EXPECT_TRUE(pilot.RecordIfAsked("minigame_shark.txt", kSharkHeader));
}

const char* const kVehiclesHeader =
    "# The vehicle hunt won through the controls, recorded by its game test (HuntsRun.VehicleHunt...):\n"
    "#   herotown --headless --scene 2 --data-dir <fresh folder> --input content/input/minigame_vehicles.txt --seconds 245\n"
    "# The walk from the start to the helicopter hunt's ring beside the pad and WATCH VIDEO (Return):\n"
    "# the hero flies the helicopter (UP and DOWN for height, the stick to fly and turn it) over the\n"
    "# traffic and fires its guns (\"Shoot\"), fixed under its nose, by turning onto a car and tilting\n"
    "# the nose until their line falls on it, until ten are wrecked (\"Vehicles Destroyed: 10 / 10\").\n"
    "# The success panel shows at once and its EXIT ends the mode. The end report says\n"
    "# \"MiniGame: mode none, level 15, last panel success\". Recorded by frame (1280 x 720).";

// Traffic still on the road: its record alive and driving.
std::vector<Transform*> TrafficOut() {
  // Raw pointers into the scene, good just for the moment. The list is built anew on each call and
  // HeliHunt is given the function, not a list, so wrecks can drop out as the hunt goes on.
  std::vector<Transform*> out;
  for (const auto& record : FindObjectsOfType<TrafficCarSpawner>()) {
    // A record without a Vehicle component is not driving, so it is no target even when its object
    // is active.
    if (!record->gameObject().activeInHierarchy() || !record->GetComponent<kit::traffic::Vehicle>()) continue;
    auto health = record->GetComponent<kit::chr::HealthController>();
    // A record with no HealthController is left out too, since nothing here could tell whether it
    // was wrecked.
    if (health && !health->isDead()) out.push_back(&record->transform());
  }
  return out;
}

TEST(HuntsRun, VehicleHuntFromItsOfferFlownAndFiredToTheSuccessPanelsExit) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  Autopilot pilot(run.t());
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->_HelicopterModeController);
  auto mode = s->_HelicopterModeController;
  // Capturing starts before the offer is taken, so the count of wrecks below covers the whole
  // hunt.
  LogCapture log;
  pilot.StepSeconds(1);
  TakeOffer(pilot, "Helicopter Mission Offer", {{110, 0, -131}});
  ASSERT_TRUE(pilot.WaitUntil([&] { return s->HelicopterSpawnBool; }, 3));
  ASSERT_TRUE(mode->isHelicopterModeActive);
  auto heli = [&]() -> Transform* { return s->InstantiatedHelicopter ? &s->InstantiatedHelicopter->transform() : nullptr; };
  ASSERT_TRUE(pilot.HeliRise(heli, 16, 20)) << "the helicopter at " << At(heli()->position());
  // The success panel itself is the sign of the win, as it shows with the last wreck and not after
  // a delay as in the other two hunts.
  const auto won = [&] { return mode->successPanel->activeSelf(); };
  ASSERT_TRUE(pilot.HeliHunt(heli, TrafficOut, 16, won, 300))
      << mode->currentVehiclesDestroyed << " wrecked; the helicopter at " << At(heli()->position());
  // Wrecks are counted from the log because the mode's target has moved on by now: ten cars win
  // this hunt while the target already reads 15.
  EXPECT_EQ(log.Count("destroy Vehicle"), 10);
  EXPECT_EQ(mode->targetVehicles, 15);
  EXPECT_EQ(Settings::GetInt("TargetVehicles", 0), 15);

  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.ClickButton("ExitButton"));
  pilot.StepSeconds(1);
  EXPECT_FALSE(mode->isHelicopterModeActive);
  EXPECT_FALSE(mode->successPanel->activeSelf() || mode->uiGroup->activeSelf() || mode->popupMessage->activeSelf());
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 15, last panel success");
  EXPECT_TRUE(pilot.RecordIfAsked("minigame_vehicles.txt", kVehiclesHeader));
}

}  // namespace

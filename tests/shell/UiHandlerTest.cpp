/*
 * Drives UiHandler along the game clock and checks its mission offers, advert warning, called-up
 * cars, vehicle swaps, pause and fail panel. An offer waits 10 s, shows its popup, counts down for
 * 5 s and then starts the mission through MissionsManager unless it was cancelled. The fixture
 * wires a handler and switches it on at about time zero, so the times given to At() can be read as
 * offsets from its start. Tests that have nothing to do with offers pass an empty name list, which
 * leaves the missions out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "hero/PlayerDetection.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/story/MissionsManager.h"
#include "shell/UiHandler.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture object for each test, so the engine and these pointers start
// afresh every time. The pointers stay null until Make() has run.
class UiHandlerTest : public ::testing::Test {
 protected:
  // A handler with its popup, countdown line and advert warning; missions when `missionNames`.
  UiHandler& Make(std::vector<std::string> missionNames = {"Race", "Rescue"}) {
    // With no names there is no manager at all, which is why started() checks the instance before
    // reading it.
    if (!missionNames.empty()) {
      auto& missions = GameObject::Create("Missions").AddComponent<MissionsManager>();
      missions.missionNames = std::move(missionNames);
      // The parameter has been moved from by now, so the count comes from the member. One object
      // per name keeps the two lists the same length.
      for (std::size_t i = 0; i < missions.missionNames.size(); ++i)
        missions.missionsObjects.emplace_back(GameObject::Create("Mission " + std::to_string(i)));
    }
    GameObject& host = GameObject::Create("UiHandler");
    // The host is inactive while its references are filled in, so the handler first becomes active
    // with its popup, warning and countdown line in place.
    host.SetActive(false);
    UiHandler& ui = host.AddComponent<UiHandler>();
    // The popup is left active, unlike the warning, so a later check that it is hidden shows that
    // the handler hid it.
    popup = &GameObject::Create("Popup");
    warning = &GameObject::Create("Warning");
    warning->SetActive(false);
    countdown = &GameObject::Create("Countdown").AddComponent<Text>();
    ui.missionPopup = Ref<GameObject>(*popup);
    ui.adWarningUI = Ref<GameObject>(*warning);
    ui.countdownText = Ref<Text>(*countdown);
    host.SetActive(true);
    return ui;
  }
  bool started() const { return MissionsManager::instance && MissionsManager::instance->missionStarted; }
  // Steps to game time `s` (the clock counts from the first frame).
  void At(double s) {
    while (Time::time() < s - 1e-6) t.Step();
  }

  engine::testing::TestEngine t;
  GameObject* popup = nullptr;
  GameObject* warning = nullptr;
  Text* countdown = nullptr;
};

TEST_F(UiHandlerTest, TheOfferPopsUpAt10sCountsDownFrom5AndStartsTheMissionAt15s) {
  Make();
  At(9.9);
  EXPECT_FALSE(popup->activeSelf());
  std::vector<std::string> lines;
  while (Time::time() < 15.1) {
    t.Step();
    // A line is recorded only when the text changes, which turns many frames into the sequence a
    // player reads. The blank first entry is the rest of the wait before 10 s.
    if (lines.empty() || lines.back() != countdown->text) lines.push_back(countdown->text);
    // The checks stop at 14.9 s and the loop at 15.1 s, so the start may fall on either side of 15
    // s by a few frames.
    if (Time::time() < 14.9) {
      EXPECT_FALSE(started());
    }
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"", "Auto accept in (5) seconds", "Auto accept in (4) seconds",
                                             "Auto accept in (3) seconds", "Auto accept in (2) seconds",
                                             "Auto accept in (1) seconds"}));
  EXPECT_TRUE(started());
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(UiHandlerTest, AnEarlyAcceptHidesThePopupAndTheMissionStillStartsAt15s) {
  UiHandler& ui = Make();
  At(12);
  ASSERT_TRUE(popup->activeSelf());
  // Accepting closes the popup but does not shorten the countdown: the mission is still absent at
  // 14.5 s and present at 15.1 s.
  ui.OnAcceptButtonPressed();
  EXPECT_FALSE(popup->activeSelf());
  At(14.5);
  EXPECT_FALSE(started());
  At(15.1);
  EXPECT_TRUE(started());
}

TEST_F(UiHandlerTest, ACancelDeclinesOnlyItsOwnOffer) {
  UiHandler& ui = Make();
  At(11);
  ui.CancelMission();
  // 16 s is past the 15 s at which the cancelled offer would have started its mission.
  At(16);
  EXPECT_FALSE(started());
  ui.OnMissionCompleted();  // the next offer
  // The new offer counts from 16 s, so its popup is due at 26 s and its mission at 31 s. A cancel
  // that stuck would keep both from happening.
  At(16 + 10.5);
  EXPECT_TRUE(popup->activeSelf());
  At(16 + 15.1);
  EXPECT_TRUE(started());
}

TEST_F(UiHandlerTest, StartMissionFlowDuringACountdownStopsItAndWaitsAgain) {
  UiHandler& ui = Make();
  At(12);
  // The restart comes two seconds into the countdown. The old start at 15 s must not happen, and
  // the new wait runs from 12 s to 22 s, with the mission due at 27 s.
  ui.StartMissionFlow();
  EXPECT_FALSE(popup->activeSelf());
  At(15.5);
  EXPECT_FALSE(started());
  At(22.5);
  EXPECT_TRUE(popup->activeSelf());
  At(27.1);
  EXPECT_TRUE(started());
}

TEST_F(UiHandlerTest, AnOfferDueDuringALevelWaitsForItsEnd) {
  using Skins = RQ_HeroPlayerSkinsHandler;
  Skins& skins = GameObject::Create("Skins").AddComponent<Skins>();
  Make();
  double due = 10;
  // Each flag marks a different level in progress, and any one of them has to hold the offer back.
  // Pointers to members let one loop body go through them in turn.
  for (bool Skins::*level : {&Skins::MegaRampBool, &Skins::CarParkingBool, &Skins::JungleStuntBool,
                             &Skins::BottleShootingBool, &Skins::DuckShootingBool, &Skins::WarZoneBool,
                             &Skins::TankMissionBool}) {
    skins.*level = true;
    At(due + 8);  // past the offer's time and its countdown's
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(started());
    skins.*level = false;
    // Two frames are allowed for the handler to notice that the level is over and show the popup.
    // The full five-second countdown starts only then, however late the offer is.
    t.Step();
    t.Step();
    EXPECT_TRUE(popup->activeSelf());
    At(Time::time() + 5.1);
    EXPECT_TRUE(started());
    // Cancelling also clears the started state, so the next pass begins with started() false and a
    // new ten-second wait.
    MissionsManager::instance->CancelMission();  // which makes the next offer
    due = Time::time() + 10;
  }
}

TEST_F(UiHandlerTest, NoMissionNamesShowNoPopupAndStartNoCountdown) {
  Make({});
  // 20 s is well past both the popup and the mission start of a normal offer.
  At(20);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(countdown->text.empty());
}

TEST_F(UiHandlerTest, AGamePausedAt50sForAMinuteWarnsOfTheAdvertAt57sOfGameTime) {
  Make({});
  At(50);
  Time::SetTimeScale(0);
  // Frames are counted here because At() waits on game time, which stands still at scale 0, and
  // would never return. 3000 frames for a minute makes 0.02 s each.
  for (int i = 0; i < 3000; ++i) t.Step();  // a minute of real time
  EXPECT_FALSE(warning->activeSelf());
  Time::SetTimeScale(1);
  At(56.9);
  EXPECT_FALSE(warning->activeSelf());
  At(57.1);
  EXPECT_TRUE(warning->activeSelf());
  At(60.1);  // the advert is asked for; the warning goes
  EXPECT_FALSE(warning->activeSelf());
  EXPECT_TRUE(UiHandler::instance->isAdShowing);
  // The flag is lowered again about two seconds after the advert was asked for at 60 s.
  At(62.1);
  EXPECT_FALSE(UiHandler::instance->isAdShowing);
}

TEST_F(UiHandlerTest, ACalledUpCarHangsUnderTheSpawnPointAfterHalfASecondAndGoesFreeAfter2s) {
  UiHandler& ui = Make({});
  GameObject& hero = GameObject::Create("Hero");
  hero.transform().SetPosition({10, 0, 0});
  GameObject& detector = GameObject::Create("Detection");
  detector.transform().SetParent(&hero.transform(), false);
  auto& detection = detector.AddComponent<PlayerDetection>();
  GameObject& spawn = GameObject::Create("Spawn");
  spawn.transform().SetParent(&hero.transform(), false);
  // With the hero at x = 10 and this local offset of 5 along z, the spawn point is at (10, 0, 5)
  // in the world, where the car is expected below.
  spawn.transform().SetLocalPosition({0, 0, 5});
  detection.objectSpawnPosition = Ref<Transform>(spawn.transform());
  GameObject& car0 = GameObject::Create("Car 0");
  GameObject& car1 = GameObject::Create("Car 1");
  car1.AddComponent<BoxCollider>();
  Rigidbody& body = car1.AddComponent<Rigidbody>();
  // Gravity is off so that falling plays no part in where the car ends up.
  body.SetUseGravity(false);
  car0.SetActive(false);
  car1.SetActive(false);
  ui.cars = {Ref<GameObject>(car0), Ref<GameObject>(car1)};

  ui.GetCar(1);
  EXPECT_TRUE(car1.activeSelf());
  EXPECT_FALSE(car0.activeSelf());
  // 0.45 s and then 0.1 s bracket the half-second delay. The car is visible from the call itself
  // but not yet attached.
  t.StepSeconds(0.45);
  EXPECT_NE(car1.transform().parentRaw(), &spawn.transform());
  t.StepSeconds(0.1);
  EXPECT_EQ(car1.transform().parentRaw(), &spawn.transform());
  // The body is kinematic while the car hangs under the spawn point, so physics does not pull it
  // away from its parent.
  EXPECT_TRUE(body.isKinematic());
  EXPECT_LT(Vector3::Distance(car1.transform().position(), {10, 0, 5}), 1e-4f);
  // The total is now 2.05 s. The released car goes under the handler rather than to the scene
  // root, and its body is simulated again.
  t.StepSeconds(1.5);
  EXPECT_EQ(car1.transform().parentRaw(), &ui.transform());
  EXPECT_FALSE(body.isKinematic());
}

TEST_F(UiHandlerTest, EnteringOrLeavingWithNothingDetectedLogsItsLineAndSwapsNothing) {
  UiHandler& ui = Make({});
  GameObject& heroRig = GameObject::Create("Hero Rig");
  GameObject& carRig = GameObject::Create("Car Rig");
  GameObject& bikeRig = GameObject::Create("Bike Rig");
  carRig.SetActive(false);
  bikeRig.SetActive(false);
  ui.heroObject = Ref<GameObject>(heroRig);
  ui.carObject = Ref<GameObject>(carRig);
  ui.bikeObject = Ref<GameObject>(bikeRig);
  const struct {
    void (UiHandler::*op)();
    const char* line;
  } cases[] = {
      {&UiHandler::CarIn, "CarIn failed: PlayerDetection.instance is NULL"},
      {&UiHandler::BikeIn, "BikeIn failed: PlayerDetection.instance is NULL"},
      {&UiHandler::CarOut, "CarOut failed: PlayerDetection.instance is NULL"},
  };
  // No PlayerDetection exists during this round, so the three calls stop at the missing instance.
  // The second round has an instance that has detected nothing and gets one step further.
  for (const auto& c : cases) (ui.*c.op)();
  GameObject::Create("Detection").AddComponent<PlayerDetection>();
  const struct {
    void (UiHandler::*op)();
    const char* line;
  } detected[] = {
      {&UiHandler::CarIn, "CarIn failed: detectedCar is NULL"},
      {&UiHandler::BikeIn, "BikeIn failed: detectedBike is NULL"},
      {&UiHandler::CarOut, "CarOut failed: detectedCar is NULL"},
  };
  for (const auto& c : detected) (ui.*c.op)();
  // The two rounds log different texts, so checking them together at the end cannot let one stand
  // in for the other.
  for (const auto& c : cases) EXPECT_TRUE(t.log().Contains(LogLevel::Error, c.line)) << c.line;
  for (const auto& c : detected) EXPECT_TRUE(t.log().Contains(LogLevel::Error, c.line)) << c.line;
  EXPECT_TRUE(heroRig.activeSelf());
  EXPECT_FALSE(carRig.activeSelf());
  EXPECT_FALSE(bikeRig.activeSelf());
}

TEST_F(UiHandlerTest, PauseAndResumeSetTheTimeScaleAndFailFreezesTheGameUnderItsPanel) {
  UiHandler& ui = Make({});
  GameObject& fail = GameObject::Create("Fail");
  fail.SetActive(false);
  ui.failPanel = Ref<GameObject>(fail);
  ui.PauseGame();
  EXPECT_EQ(Time::timeScale(), 0);
  ui.ResumeGame();
  EXPECT_EQ(Time::timeScale(), 1);
  ui.Failed();
  // The panel is still hidden at 1.9 s and shown at 2.1 s, so the game runs on for about two
  // seconds before it freezes.
  t.StepSeconds(1.9);
  EXPECT_FALSE(fail.activeSelf());
  t.StepSeconds(0.2);
  EXPECT_TRUE(fail.activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  // The fail panel left the time scale at 0, and a restart that kept it would begin frozen.
  ui.RestartGame();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(UiHandlerTest, ASecondHandlerLeavesTheFirstAsInstance) {
  UiHandler& first = Make({});
  // The second handler becomes active while the first still exists and must not replace the shared
  // instance that other code reaches.
  GameObject::Create("Second").AddComponent<UiHandler>();
  EXPECT_EQ(UiHandler::instance.get(), &first);
}

}  // namespace

// The fish, shark and vehicle modes in the real boy's scene: entered from the spawn menu or a
// mode offer's watch button, one target reached, and left through the ride's or panel's exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/HealthController.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "support/ShippedRun.h"
#include "vehicles/game/HelicopterController.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;

namespace {

using herotown_test::HeroInTown;

// Drives the three hunt modes through the gameplay scene and checks that a win raises the mode's
// target and that leaving clears it away. Most scene tests take an offer by standing the hero on
// its pad and pressing the panel's watch button, then move the ride or damage traffic directly
// instead of steering or shooting. A handler found after loading is shared by these tests and
// gives access to the modes, rides and panels. Two further tests replay shipped input scripts from
// start to exit, and two check how the helicopter flies on its on-screen controls.
void Press(const Ref<GameObject>& under, const char* path) {
  // A failed ASSERT returns from this helper only, and the calling test carries on with the
  // failure recorded. The asserts on the ride flags after each offer are what stop a test whose
  // press did not work.
  ASSERT_TRUE(under);
  // The path can go down several levels, as in "View/List/Item 8", and starts at the object passed
  // in, so equal button names on different panels do not clash.
  Ref<Transform> t = under->transform().Find(path);
  ASSERT_TRUE(t) << path;
  auto button = t->gameObject().GetComponent<Button>();
  ASSERT_TRUE(button) << path;
  button->Press();
}

// Scene fixture for the hunts: each test starts from a freshly loaded scene 2 with the skins
// handler already looked up.
class CatchModesInTown : public HeroInTown {
 protected:
  void SetUp() override {
    Load(2);
    // The handler is read only after these steps, because its static Instance belongs to the scene
    // that was just loaded.
    t->Step(5);
    s = RQ_HeroPlayerSkinsHandler::Instance;
    ASSERT_TRUE(s);
  }
  // Walks onto a mode offer and takes it with the panel's watch button.
  void TakeOffer(const char* offer, const Ref<GameObject>& panel) {
    Ref<GameObject> pad = GameObject::Find(offer);
    ASSERT_TRUE(pad) << offer;
    // The hero is dropped half a unit above the pad, and the steps after it give the offer time to
    // notice him and open its panel.
    hero->transform().SetPosition(pad->transform().position() + Vector3{0, 0.5f, 0});
    t->Step(5);
    // Checked before the press, so a pad that failed to open its panel is reported by the offer's
    // name.
    ASSERT_TRUE(panel && panel->activeSelf()) << offer;
    Press(panel, "WatchButton");
    t->Step(2);
  }
  Ref<RQ_HeroPlayerSkinsHandler> s;
};

TEST_F(CatchModesInTown, FishCaughtFromTheCrocodileRaiseTheTargetAndTheRideEndLeavesNoFish) {
  auto mode = s->_FishModeController;
  ASSERT_TRUE(mode);
  // The mobile panel and its rides page are opened first, in the order a player would reach the
  // list item pressed next.
  s->ActiveMobilePannel();
  s->MobileRidePannel();
  Press(s->MobileRidesPannel, "View/List/Item 8");  // CROC HUNT
  t->Step(2);
  ASSERT_TRUE(s->CrocodileSpawnBool);
  EXPECT_EQ(s->CrocodileCount, 1);
  EXPECT_TRUE(mode->isFishModeActive && s->CrocodileMissionBool);
  ASSERT_EQ(mode->spawnedFishes.size(), 8u);

  // The ride swims onto five fish in turn.
  Transform& croc = s->InstantiatedCrocodile->transform();
  for (int i = 0; i < 5; ++i) {
    // The index is read from the live list on each pass, so caught fish must keep their slots. If
    // each catch erased its entry, the fifth pass would read index 4 of a list with only four
    // left.
    croc.SetPosition(mode->spawnedFishes[static_cast<std::size_t>(i)]->transform().position());
    t->Step(3);
  }
  // Five catches meet the first target, which then moves from 5 to 7. The same number must be in
  // the settings, so it outlasts the mode.
  EXPECT_EQ(mode->targetFishes, 7);
  EXPECT_EQ(Settings::GetInt("TargetFishes", 0), 7);
  // The win is counted at once but its panel comes about five seconds later, so it is checked on
  // both sides of the 5.1 second wait.
  EXPECT_FALSE(mode->successPanel->activeSelf());
  t->StepSeconds(5.1);
  EXPECT_TRUE(mode->successPanel->activeSelf());

  // The button stays down over two steps so that code polling input once a step can see it, and is
  // released so it does not stay held for the rest of the test.
  Input::PressVirtualButton("ExitCreature");  // the ride's EXIT
  t->Step(2);
  Input::ReleaseVirtualButton("ExitCreature");
  t->Step(2);
  EXPECT_FALSE(mode->isFishModeActive);
  EXPECT_FALSE(s->CrocodileSpawnBool || s->CrocodileMissionBool);
  EXPECT_FALSE(mode->successPanel->activeSelf());
  EXPECT_FALSE(mode->uiGroup->activeSelf());
  EXPECT_TRUE(mode->spawnedFishes.empty());
  // The report keeps the raised target as its level and remembers the last panel even after the
  // mode has ended.
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 7, last panel success");
  EXPECT_TRUE(hero->gameObject().activeSelf());
  bool atDrop = false;
  // Any of the five teleport locations 6 to 10 is accepted as the drop point, provided the hero is
  // within one unit of it.
  for (int i = 6; i <= 10; ++i)
    atDrop = atDrop || (position() - s->teleportLocations[static_cast<std::size_t>(i)]->position()).magnitude() < 1;
  EXPECT_TRUE(atDrop) << position().x << ", " << position().z;
}

TEST_F(CatchModesInTown, TheFishHuntOfferRidesTheCrocodileWhateverCreatureWasLastNamed) {
  s->CrocodileCount = 0;  // the dolphin's ride end would leave the mode on
  TakeOffer("Fish Hunt Offer", s->CrocodileMissionPannel);
  ASSERT_TRUE(s->CrocodileSpawnBool);
  EXPECT_EQ(s->CrocodileCount, 1);
  // The ride is ended by a direct call here, without the exit button, and must still switch the
  // fish mode off.
  s->DisableSpwanCrocodile();
  EXPECT_FALSE(s->_FishModeController->isFishModeActive);
}

TEST_F(CatchModesInTown, SharksRammedFromTheBoatCountOnceAndThePanelsExitLeavesTheBoat) {
  auto mode = s->_BoatModeController;
  auto ui = RQ_HeroUIManager::instance;
  ASSERT_TRUE(mode && ui);
  TakeOffer("Boat Mission Offer", s->BoatMissionPannel);
  ASSERT_TRUE(s->BoatSpawnBool);
  ASSERT_TRUE(mode->isBoatModeActive);
  EXPECT_EQ(mode->spawnedBoats.size(), mode->spawnPoints.size()) << "one shark a point, not one from the mode and one from the ride";

  // Sharks at distinct points, rammed one after another.
  std::vector<Ref<GameObject>> targets;
  // Sharks less than one unit apart would be rammed together, so only the first of each such group
  // is kept as a stop.
  for (const auto& shark : mode->spawnedBoats)
    if (std::none_of(targets.begin(), targets.end(), [&](const Ref<GameObject>& o) {
          return (o->transform().position() - shark->transform().position()).magnitude() < 1;
        }))
      targets.push_back(shark);
  // Three stops are the least accepted, not five, since one stop may account for several sharks
  // that share a point.
  ASSERT_GE(targets.size(), 3u);
  Transform& boat = s->InstantiatedBoat->transform();
  int rammed = 0;
  for (const auto& shark : targets) {
    // The target leaves 5 as soon as the mode is won, so the boat rams nothing after the winning
    // shark.
    if (mode->targetBoats != 5) break;
    boat.SetPosition(shark->transform().position() + Vector3{0, 0.5f, 0});
    t->Step(3);
    ++rammed;
    EXPECT_FALSE(shark->activeSelf());
  }
  EXPECT_EQ(mode->targetBoats, 7);
  EXPECT_EQ(Settings::GetInt("Target Shark", 0), 7);
  EXPECT_FALSE(ui->CPC_Canvas->activeSelf()) << "the controls hide until the panel";
  t->StepSeconds(5.1);
  ASSERT_TRUE(mode->successPanel->activeSelf());

  // Restarting must bring back the controls that the win had hidden, along with the boat's exit
  // button.
  Press(mode->successPanel, "RestartButton");
  EXPECT_TRUE(ui->CPC_Canvas->activeSelf());
  EXPECT_TRUE(s->BoatExitButton->activeSelf());
  // A skip leads to the success panel too, but leaves the controls visible at first. The exit is
  // then pressed after the same delay as for a real win.
  mode->SkipMission();
  EXPECT_TRUE(ui->CPC_Canvas->activeSelf());
  EXPECT_TRUE(s->BoatExitButton->activeSelf());
  t->StepSeconds(5.1);
  Press(mode->successPanel, "ExitButton");
  t->Step(3);
  EXPECT_FALSE(mode->isBoatModeActive);
  // The panel's exit ends the boat ride as well as the mode, so the hero must be active again and
  // the ride's controls gone.
  EXPECT_FALSE(s->BoatSpawnBool);
  EXPECT_TRUE(hero->gameObject().activeSelf());
  EXPECT_TRUE(mode->spawnedBoats.empty());
  EXPECT_FALSE(ui->CPC_Canvas->activeSelf());
  EXPECT_FALSE(s->BoatExitButton->activeSelf());
  EXPECT_FALSE(mode->successPanel->activeSelf());
}

TEST_F(CatchModesInTown, TenTrafficCarsDestroyedFromTheHelicopterMeetTheTarget) {
  auto mode = s->_HelicopterModeController;
  ASSERT_TRUE(mode);
  TakeOffer("Helicopter Mission Offer", s->HeliCopterMissionPannel);
  ASSERT_TRUE(s->HelicopterSpawnBool);
  ASSERT_TRUE(mode->isHelicopterModeActive);

  // Traffic dies through its health, as the guns' damage kills it.
  LogCapture log;
  // A wreck is back on the road a second later, and may be hit again.
  int destroyed = 0;
  // Each round hits the cars alive at that moment and then waits for wrecks to return. With four
  // cars in traffic the rounds would give 4, 4 and 2 kills; ten rounds is the upper limit.
  for (int round = 0; round < 10 && destroyed < 10; ++round) {
    for (const auto& record : FindObjectsOfType<TrafficCarSpawner>()) {
      if (destroyed == 10) break;
      auto health = record->GetComponent<kit::chr::HealthController>();
      // Anything without health, already dead or lacking the Vehicle component is passed over,
      // because counting it would put the tally ahead of the logged kills.
      if (!health || health->isDead() || !record->GetComponent<kit::traffic::Vehicle>()) continue;
      kit::chr::DamageRecord hit;
      // The damage is far above ordinary health so that one hit kills; the tally goes up without
      // checking for death.
      hit.damageValue = 100000;
      health->TakeDamage(hit);
      ++destroyed;
    }
    // Slightly longer than the one second a wreck needs to come back, so the next round finds it
    // alive.
    t->StepSeconds(1.2);
  }
  ASSERT_EQ(destroyed, 10);
  EXPECT_EQ(log.Count("destroy Vehicle"), 10);
  // Only the 1.2 seconds of the last round have passed, so this panel must come sooner than the
  // ones for fish and sharks.
  EXPECT_TRUE(mode->successPanel->activeSelf());
  EXPECT_EQ(mode->targetVehicles, 15);
  EXPECT_EQ(Settings::GetInt("TargetVehicles", 0), 15);

  Press(mode->successPanel, "ExitButton");
  // The wait is long enough for a popup message raised on leaving to have disappeared before it is
  // checked.
  t->StepSeconds(8);
  EXPECT_FALSE(mode->isHelicopterModeActive);
  EXPECT_FALSE(mode->uiGroup->activeSelf());
  EXPECT_FALSE(mode->successPanel->activeSelf());
  EXPECT_FALSE(mode->popupMessage->activeSelf());
}

TEST_F(CatchModesInTown, TheHelicopterHuntsRideLiftsOffThePadOnItsUpButtonAndSinksOnDown) {
  TakeOffer("Helicopter Mission Offer", s->HeliCopterMissionPannel);
  ASSERT_TRUE(s->HelicopterSpawnBool && s->HelicopterCanvas && s->HelicopterCanvas->activeInHierarchy());
  Transform& heli = s->Helicopter[0]->transform();
  // The resting height is taken before any button is pressed, and the climb is measured against
  // it.
  const float pad = heli.position().y;
  auto hold = [&](const char* label, const char* button, double seconds) {
    Ref<Transform> b = s->HelicopterCanvas->transform().Find(label);
    ASSERT_TRUE(b && b->gameObject().activeInHierarchy()) << label;
    auto control = b->gameObject().GetComponent<kit::vin::Button>();
    ASSERT_TRUE(control);
    // The press below goes through the input name, not the control itself, so this check ties the
    // visible button to the name being pressed.
    EXPECT_EQ(control->name, button);
    Input::PressVirtualButton(button);
    t->StepSeconds(seconds);
    Input::ReleaseVirtualButton(button);
    t->Step(2);
  };
  hold("UP", "Mouse X", 3);
  t->StepSeconds(3);
  // Read after three seconds with the button released, so the climb must still be there once the
  // helicopter has been let go.
  const float up = heli.position().y;
  EXPECT_GT(up, pad + 5) << "still on the pad";
  hold("DOWN", "Mouse Y", 3);
  t->StepSeconds(3);
  // Only a loss of height is required; the helicopter need not reach the pad again.
  EXPECT_LT(heli.position().y, up);
}

// The ride's stick: shown on its canvas, it is the stick the controller reads, and once up, full
// forward with some right moves the helicopter ahead and turns it right (it took no stick before).
TEST_F(CatchModesInTown, TheHelicopterHuntsRideFliesAheadAndTurnsOnItsStick) {
  TakeOffer("Helicopter Mission Offer", s->HeliCopterMissionPannel);
  ASSERT_TRUE(s->HelicopterSpawnBool);
  auto ctl = s->Helicopter[0]->GetComponent<HelicopterController>();
  ASSERT_TRUE(ctl && ctl->joystick);
  EXPECT_TRUE(ctl->joystick->gameObject().activeInHierarchy());
  EXPECT_TRUE(ctl->joystick->transform().IsChildOf(s->HelicopterCanvas->transform()));
  Transform& heli = s->Helicopter[0]->transform();
  Input::PressVirtualButton("Mouse X");
  t->StepSeconds(2);
  Input::ReleaseVirtualButton("Mouse X");
  t->StepSeconds(2);
  // The stick is tried only in the air, so the distance and turn measured below are those of
  // flight.
  ASSERT_FALSE(ctl->IsOnGround);
  // The heading is flattened and normalized so that pitch and climb do not count as distance. A
  // forward of (0.6, -0.5, 0.6) becomes about (0.71, 0, 0.71).
  const Vector3 from = heli.position(), ahead = Vector3::ProjectOnPlane(heli.forward(), Vector3::up).normalized();
  const float yaw = heli.eulerAngles().y;
  kit::vin::SetAxis(ctl->joystick->verticalAxisName, 1);
  kit::vin::SetAxis(ctl->joystick->horizontalAxisName, 0.5f);
  t->StepSeconds(3);
  // An axis keeps the value it was given, so both are set back to zero by hand.
  kit::vin::SetAxis(ctl->joystick->verticalAxisName, 0);
  kit::vin::SetAxis(ctl->joystick->horizontalAxisName, 0);
  EXPECT_GT(Vector3::Dot(heli.position() - from, ahead), 15) << "not flown ahead";
  // DeltaAngle handles the wrap at 360: a turn from 350 to 10 degrees counts as +20, where plain
  // subtraction would give -340. The sign shows the turn was to the right.
  EXPECT_GT(Mathf::DeltaAngle(yaw, heli.eulerAngles().y), 15) << "not turned right";
}

TEST(CatchModesRun, TheShippedVehicleHuntReplaysToItsSuccessAndThePanelsExit) {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  testsupport::ShippedRun run(o);
  run.Load();
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->_HelicopterModeController);
  ASSERT_EQ(run.Play("minigame_vehicles.txt"), 0);
  auto mode = s->_HelicopterModeController;
  bool successShown = false;
  // The panel is closed again before the replay ends, so it is watched on every step and the flag
  // stays set once it has been seen.
  run.Step(245 * 50, [&] { successShown = successShown || mode->successPanel->activeSelf(); });
  EXPECT_TRUE(successShown);
  // Leaving through the panel ends the hunt but not the ride, unlike the fish replay below, where
  // the ride itself is left.
  EXPECT_TRUE(s->HelicopterSpawnBool) << "won from the helicopter";
  EXPECT_FALSE(mode->isHelicopterModeActive || mode->successPanel->activeSelf() || mode->uiGroup->activeSelf());
  EXPECT_EQ(run.Lines({"destroy Vehicle"}).size(), 10u);
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 15, last panel success");
}

TEST(CatchModesRun, TheShippedFishHuntReplaysToItsSuccessAndTheRidesExit) {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  testsupport::ShippedRun run(o);
  run.Load();
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->_FishModeController);
  ASSERT_EQ(run.Play("minigame_fish.txt"), 0);
  auto mode = s->_FishModeController;
  bool successShown = false;
  run.Step(165 * 50, [&] { successShown = successShown || mode->successPanel->activeSelf(); });
  EXPECT_TRUE(successShown);
  EXPECT_FALSE(mode->isFishModeActive || s->CrocodileSpawnBool);
  EXPECT_TRUE(mode->spawnedFishes.empty());
  // A single line shows that the script accepted the offer once and did not start the hunt again.
  EXPECT_EQ(run.Lines({"AcceptMission"}).size(), 1u);
  EXPECT_EQ(ModeControllerBase::ReportLine(), "MiniGame: mode none, level 7, last panel success");
}

}  // namespace

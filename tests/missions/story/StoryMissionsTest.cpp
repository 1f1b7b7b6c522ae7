/*
 * Plays four story missions from start to end: the car chase, the sniper, the ship rescue and the
 * sky-wheel rescue. StoryScene supplies the managers, screens, hero and town, and each mission's
 * scene derives from it, adds the mission component with its objects and steps the engine once so
 * that the mission can set itself up. Tests then move it forward as a player would, by pressing
 * buttons, by running the pending arrival step through Arrive, or by moving cars into a trigger.
 * Short closing cut-scenes let the complete panel be reached within about a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/TagsAndLayers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "abilities/air/qvSoftFlying.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/carphysics/AIDriver.h"
#include "kits/spline/Animate.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/ChaseCar.h"
#include "missions/story/DetectPlayerChaseMission.h"
#include "missions/story/KillSniperShooter.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/RescueShipGirl.h"
#include "missions/story/SkyWheelMission.h"
#include "shell/ui/AutoType.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// A missing reference reads as not shown, so a check for a hidden panel also passes when the panel
// was never assigned.
bool On(const Ref<RectTransform>& r) { return r && r->gameObject().activeSelf(); }
void Press(const Ref<Button>& b) { b->onClick.Invoke(); }

// A cut-scene of `seconds` with nothing on it.
PlayableDirector& Director(const char* name, Transform& parent, double seconds) {
  GameObject& g = GameObject::Create(name);
  g.transform().SetParent(&parent, false);
  auto asset = std::make_shared<TimelineAsset>();
  // A timeline without tracks has no length of its own; the fixed duration is what makes it last
  // and then end.
  asset->fixedDuration = seconds;
  PlayableDirector& d = g.AddComponent<PlayableDirector>();
  // The asset has to be in place before Play, which otherwise has no timeline to run.
  d.SetPlayableAsset(asset);
  d.Play();
  return d;
}

// The mission manager and its screens, the arrow, the hero with his body and camera, the town's
// wheel and one object every mission hides while it runs.
struct StoryScene {
  // Built first, because the members below create game objects in their initialisers. The derived
  // scenes rely on this too: their own objects come after this whole base is complete.
  TestEngine t;
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  GameObject& hero = GameObject::Create("Hero");
  GameObject& wheel = GameObject::Create("FerrisWheel");
  GameObject& townPiece = GameObject::Create("Town Piece");
  GameObject& cameraObject = GameObject::Create("Camera");
  MissionManager& manager = GameObject::Create("MissionManager").AddComponent<MissionManager>();
  MissionUiManager& ui = GameObject::Create("MissionUiManager").AddComponent<MissionUiManager>();

  RectTransform& Panel(const char* name) {
    GameObject& g = GameObject::CreateWith<RectTransform>(name);
    g.transform().SetParent(&canvas.transform(), false);
    g.SetActive(false);
    return *g.GetComponent<RectTransform>();
  }
  Button& PanelButton(const char* name) { return Panel(name).gameObject().AddComponent<Button>(); }
  AutoType& Typed(const char* name) {
    RectTransform& r = Panel(name);
    r.gameObject().AddComponent<Text>();
    AutoType& a = r.gameObject().AddComponent<AutoType>();
    // The typing component gets its text field by hand, so the Text has to be added to the same
    // object before this line.
    a._text = r.gameObject().GetComponent<Text>();
    return a;
  }

  StoryScene() {
    content::Layers::Apply();
    canvas.AddComponent<Canvas>();
    GameObject::Create("Arrow").AddComponent<PlayerNavigation>();
    hero.SetTag("Player");
    manager.playerRb = Ref<Rigidbody>(hero.AddComponent<Rigidbody>());
    // Kinematic, so the hero stays where he is placed in a scene that has no ground.
    manager.playerRb->SetIsKinematic(true);
    manager.playerTrans = Ref<Transform>(hero.transform());
    manager.PickedParent = Ref<Transform>(GameObject::Create("Carry Point").transform());
    manager.PickedParent->SetParent(&hero.transform(), false);
    manager.thirdPersonCamera = Ref<com::tarvel::games::qvThirdPersonCamera>(
        cameraObject.AddComponent<com::tarvel::games::qvThirdPersonCamera>());
    manager.ferrisWheel = Ref<GameObject>(wheel);
    manager.missionStartObjHide.emplace_back(townPiece);
    ui.missionStartPanel = Ref<RectTransform>(Panel("Start Panel"));
    ui.missionCompletePanel = Ref<RectTransform>(Panel("Complete"));
    ui.missionFailedPanel = Ref<RectTransform>(Panel("Failed"));
    ui.missionInstructionPanel = Ref<RectTransform>(Panel("Instruction"));
    ui.skipCutScenePanel = Ref<RectTransform>(Panel("Skip"));
    ui.timerPanel = Ref<RectTransform>(Panel("Timer"));
    ui.healthBarRect = Ref<RectTransform>(Panel("Health Bar"));
    ui.missionCancelButon = Ref<RectTransform>(Panel("Cancel Button"));
    ui.missionStartInstructionAuto = Ref<AutoType>(Typed("Start Text"));
    ui.missionInstructionAuto = Ref<AutoType>(Typed("Instruction Text"));
    ui.timerText = Ref<Text>(Panel("Timer Text").gameObject().AddComponent<Text>());
    ui.startMissionButton = Ref<Button>(PanelButton("Start"));
    ui.instructionOkButton = Ref<Button>(PanelButton("OK"));
    ui.SkipCutSceneButton = Ref<Button>(PanelButton("Skip Button"));
    ui.fillHealthBarImage = Ref<Image>(Panel("Fill").gameObject().AddComponent<Image>());
    // The flag is static. It is cleared here and in the destructor, since a test may stop early
    // with a mission still marked active.
    MissionManager::IsMissionActive = false;
    t.Step();
  }
  ~StoryScene() { MissionManager::IsMissionActive = false; }

  // What a mission point does when the hero walks in.
  void Arrive() {
    // A failed ASSERT leaves Arrive but not the test that called it, so later checks still run and
    // may fail as a consequence.
    ASSERT_TRUE(manager.action) << "no step pending";
    // Runs a copy, because a step may set or clear the manager's action, which would destroy the
    // function while it is still executing.
    auto step = manager.action;
    step();
  }
};

// ---- car chase

struct ChaseScene : StoryScene {
  GameObject& root = GameObject::Create("CarChase Mission");
  ChaseCar& chase = root.AddComponent<ChaseCar>();
  GameObject& thief = GameObject::Create("Thief Car");
  DetectPlayerChaseMission* detect = nullptr;
  GameObject& ram = GameObject::Create("Player Car");     // tagged and layered "Player"
  GameObject& bumper = GameObject::Create("Bumper");      // a second collider of the same car
  GameObject& stranger = GameObject::Create("Stranger");  // a traffic car passing

  static GameObject& Body(GameObject& g, const Vector3& at, const Vector3& size) {
    g.transform().SetPosition(at);
    g.AddComponent<BoxCollider>().SetSize(size);
    // An object without a parent gets a kinematic body, so it takes part in trigger contacts and
    // stays where a test puts it instead of falling. The thief's car is already under the mission
    // root when it is passed in, so it gets none here.
    if (!g.GetComponent<Rigidbody>() && !g.transform().parent()) g.AddComponent<Rigidbody>().SetIsKinematic(true);
    return g;
  }

  ChaseScene() {
    thief.transform().SetParent(&root.transform(), false);
    Body(thief, {0, 0, 0}, {2, 1.5f, 5}).GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto& driver = thief.AddComponent<kit::car::AIDriver>();
    // The thief's car stays at the origin, so the distances used by the tests hold for the whole
    // run.
    driver.driveOnStart = false;
    detect = &thief.AddComponent<DetectPlayerChaseMission>();
    detect->chaseCar = Ref<ChaseCar>(chase);
    detect->carController = Ref<kit::car::AIDriver>(driver);
    // A quarter of the full health of 1 for each hit, so the fourth hit brings it to 0.
    detect->damageValue = 0.25f;
    detect->originalSpeed = 55;
    detect->afterHitSpeed = 25;
    chase.aiCar = Ref<GameObject>(thief);
    chase.firstCutScene = Ref<PlayableDirector>(Director("Intro", root.transform(), 0.5));
    PlayableDirector& last = Director("Outro", root.transform(), 1);
    // Director starts what it builds, so the closing scene is switched off here until the chase
    // shows it.
    last.gameObject().SetActive(false);
    chase.lastCutScene = Ref<PlayableDirector>(last);
    ram.SetTag("Player");
    ram.SetLayer(content::Layers::Player);
    Body(ram, {0, 0, 20}, {2, 1, 4});
    bumper.transform().SetParent(&ram.transform(), false);
    bumper.transform().SetLocalPosition({0, 0, 2.2f});
    bumper.AddComponent<BoxCollider>().SetSize({2, 0.5f, 0.4f});
    Body(stranger, {0, 0, -20}, {2, 1, 4});
    t.Step();
    thief.SetActive(true);  // the instruction panel was closed
  }
  // Drives the player's car against the thief's for `frames`, then away.
  void Ram(int frames = 10) {
    // The car is 4 long and centred at z = 3.5, so it reaches in to 1.5, while the thief's trigger
    // reaches out to 2.5: they overlap by 1. At z = 20 it is well clear, which ends the contact
    // and lets the next call count as a new hit.
    ram.transform().SetPosition({0, 0, 3.5f});
    t.Step(frames);
    ram.transform().SetPosition({0, 0, 20});
    t.Step(3);
  }
  bool Caught() const { return !thief.activeSelf() && chase.lastCutScene->gameObject().activeSelf(); }
};

TEST(CarChase, OneContinuousRamIsOneHitWhateverElseComesAndGoes) {
  ChaseScene s;
  s.ram.transform().SetPosition({0, 0, 3.5f});  // both its colliders in the trigger
  s.t.Step(5);
  // Five frames of contact cost one hit: 1 - 0.25 = 0.75. The thief also drops from 55 to 25 for
  // as long as the contact lasts.
  EXPECT_FLOAT_EQ(s.detect->currentHealt, 0.75f);
  EXPECT_FLOAT_EQ(s.detect->carController->maximumSpeed, 25);
  // The passing car has neither the tag nor the layer of the player, so neither its entry nor its
  // exit may cost health.
  s.stranger.transform().SetPosition({0, 0, 0});  // a passer-by through the trigger
  s.t.Step(5);
  s.stranger.transform().SetPosition({0, 0, -20});
  s.t.Step(5);
  s.ram.transform().SetPosition({0, 0, 4.9f});  // backs off until only the bumper touches
  s.t.Step(5);
  EXPECT_FLOAT_EQ(s.detect->currentHealt, 0.75f) << "still the first ram";
  s.ram.transform().SetPosition({0, 0, 20});
  s.t.Step(3);
  EXPECT_FLOAT_EQ(s.detect->carController->maximumSpeed, 55) << "full speed once the player's car is off";
  s.Ram();
  EXPECT_FLOAT_EQ(s.detect->currentHealt, 0.5f);
  s.t.StepSeconds(0.3);  // the bar runs down
  EXPECT_FLOAT_EQ(s.ui.fillHealthBarImage->fillAmount(), 0.5f);
}

TEST(CarChase, TheFourthRamCatchesTheThiefOnce) {
  ChaseScene s;
  // Three hits leave 0.25, so the thief must still be free. The fourth takes the last quarter.
  for (int i = 0; i < 3; ++i) s.Ram();
  EXPECT_FALSE(s.Caught());
  s.Ram();
  EXPECT_TRUE(s.Caught());
  EXPECT_FALSE(On(s.ui.healthBarRect));
  // The closing cut-scene ends the mission with the complete panel.
  s.t.StepSeconds(1.2);
  EXPECT_TRUE(On(s.ui.missionCompletePanel));
  EXPECT_FALSE(s.chase.aiCar);
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_TRUE(s.townPiece.activeSelf());
}

TEST(CarChase, AnyColliderInTheTriggerAfterTheHealthIsGoneEndsTheChase) {
  ChaseScene s;
  // Set directly, without a hit. The next collider to enter then ends the chase, even one that
  // does not belong to the player.
  s.detect->currentHealt = 0;
  s.stranger.transform().SetPosition({0, 0, 0});
  s.t.Step(3);
  EXPECT_TRUE(s.Caught());
}

TEST(CarChase, CatchingTheThiefOnFootLeavesTheLastCarAlone) {
  ChaseScene s;
  GameObject& lastCar = GameObject::Create("Last Car");
  auto& heroUi = GameObject::Create("HeroUI").AddComponent<RQ_HeroUIManager>();
  heroUi.CurrentCpcCar = Ref<GameObject>(lastCar);  // remembered after he got out
  heroUi.EnterCarBool = false;
  s.t.Step();
  // Called directly, as no ram is needed. The hero UI still remembers a car while its in-car flag
  // is false, and it is the flag that has to decide.
  s.chase.CarIsChased();
  s.t.StepSeconds(3);
  EXPECT_TRUE(Ref<GameObject>(lastCar)) << "no car taken from under a hero on foot";
}

// ---- sniper

struct SniperScene : StoryScene {
  GameObject& root = GameObject::Create("Sniper Mission");
  KillSniperShooter& sniper = root.AddComponent<KillSniperShooter>();
  GameObject& point = GameObject::Create("Sniper Point");
  GameObject& bullet = GameObject::Create("Bullet");
  GameObject& killer = GameObject::Create("Sniper");

  SniperScene() {
    for (GameObject* g : {&point, &bullet, &killer}) g->transform().SetParent(&root.transform(), false);
    sniper.missionDuration = 30;
    sniper.targetNearTrigger = Ref<GameObject>(point);
    sniper.killerForFighting = Ref<GameObject>(killer);
    sniper.killerRb = Ref<Rigidbody>(killer.AddComponent<Rigidbody>());
    sniper.killerRb->SetIsKinematic(true);
    sniper.firstCutScene = Ref<PlayableDirector>(Director("Intro", root.transform(), 5));
    auto& flight = bullet.AddComponent<kit::spline::Animate>();
    // A short flight path in front of a 0.5 s duration: the shot's failure comes that long after
    // the timer has run out.
    flight.points = {{0, 30, 0}, {10, 15, 10}, {20, 1, 20}};
    flight.duration = 0.5f;
    bullet.SetActive(false);
    sniper.bullet = Ref<GameObject>(bullet);
    sniper.bulletSplineAnimate = Ref<kit::spline::Animate>(flight);
    // The buttons have no bindings until the mission sets them, so this step has to come before
    // the presses. Skipping ends the 5 s intro, and the start button then sets the timer going.
    t.Step();
    Press(ui.SkipCutSceneButton);
    Press(ui.startMissionButton);
  }
  std::string timer() const { return ui.timerText->text; }
};

TEST(Sniper, TheTimerCountsDownInTwoDecimalsToZeroAndTheSniperFires) {
  SniperScene s;
  EXPECT_FALSE(s.wheel.activeSelf()) << "the town's wheel is hidden for the mission";
  EXPECT_TRUE(On(s.ui.timerPanel));
  s.t.Step();
  // One frame takes 0.02 s off the 30. The 29.98 s that follow use up the rest, and the text must
  // stop at zero and not go negative.
  EXPECT_EQ(s.timer(), "29.98");
  s.t.StepSeconds(29.98);
  EXPECT_EQ(s.timer(), "0.00");
  EXPECT_TRUE(s.sniper.isStopTimer);
  EXPECT_TRUE(s.bullet.activeSelf());
}

TEST(Sniper, ArrivingWithAHundredthLeftStopsTheTimerAndNoShotComes) {
  SniperScene s;
  // This field is the running countdown itself, so it can be shortened after the start. One frame
  // takes 0.03 to 0.01, less than another frame, so a timer that kept running would fire on the
  // next step.
  s.sniper.missionDuration = 0.03f;
  s.t.Step();
  ASSERT_EQ(s.timer(), "0.01");
  s.Arrive();
  EXPECT_TRUE(s.sniper.isStopTimer);
  EXPECT_FALSE(On(s.ui.timerPanel));
  EXPECT_FALSE(s.point.activeSelf());
  EXPECT_FALSE(s.sniper.killerRb->isKinematic());
  s.t.StepSeconds(2);
  // The text still shows the last value two seconds later, so the clock really stopped and was not
  // merely hidden.
  EXPECT_EQ(s.timer(), "0.01");
  EXPECT_FALSE(s.bullet.activeSelf());
  // The sniper's death wins after his wait.
  s.sniper.MissionIsComplete();
  s.t.StepSeconds(1.1);
  EXPECT_TRUE(On(s.ui.missionCompletePanel));
  EXPECT_FALSE(On(s.ui.missionCancelButon)) << "a won mission offers no cancel";
  EXPECT_TRUE(s.wheel.activeSelf());
}

TEST(Sniper, TheBulletFailsTheMissionOnceAndALateArrivalWinsNothing) {
  SniperScene s;
  s.sniper.missionDuration = 0.1f;
  // 0.1 s on the clock and 0.5 s of flight make 0.6 s, so the bullet has landed by now.
  s.t.StepSeconds(0.8);
  ASSERT_TRUE(On(s.ui.missionFailedPanel));
  EXPECT_TRUE(s.sniper.failed());
  EXPECT_TRUE(s.wheel.activeSelf()) << "the wheel is back after a failure";
  EXPECT_FALSE(s.point.activeSelf());
  EXPECT_FALSE(s.manager.action) << "no step left for the sniper's point";
  EXPECT_FALSE(MissionManager::IsMissionActive);
  // Hidden by hand, so that a failure running a second time would show as the panel coming back.
  s.ui.HideFailedPanel();
  s.t.StepSeconds(1);
  EXPECT_FALSE(On(s.ui.missionFailedPanel)) << "the failure ran once";
  s.sniper.MissionIsComplete();  // he dies afterwards all the same
  s.t.StepSeconds(2);
  EXPECT_FALSE(On(s.ui.missionCompletePanel));
}

// The skins handler's Flying is its own flag, left unset by a flight taken with the fly control:
// the arrival reads the flight itself, or the hero stays in the air on the roof.
TEST(Sniper, ArrivingInFlightEndsTheFlight) {
  // Both states are tried: on the ground the button must stay untouched, because a press there
  // could start a flight instead of ending one.
  for (const bool flying : {false, true}) {
    SCOPED_TRACE(flying);
    SniperScene s;
    auto& wings = GameObject::Create("Wings").AddComponent<com::tarvel::games::qvSoftFlying>();
    wings.SetIsOnAction(flying);
    s.manager.qvSoftFlying = Ref<com::tarvel::games::qvSoftFlying>(wings);
    s.Arrive();
    s.t.Step();
    EXPECT_EQ(kit::vin::GetButton("Fly"), flying) << "the fly button pressed to land him";
    s.t.StepSeconds(2);
    EXPECT_FALSE(kit::vin::GetButton("Fly")) << "and let go";
  }
}

TEST(Sniper, KilledBeforeAnyoneReachedHimTheClockStopsAndNoShotComes) {
  SniperScene s;
  s.sniper.missionDuration = 2;
  s.t.Step();
  s.sniper.MissionIsComplete();
  // Runs past the 2 s that were on the clock, so a timer that had not been stopped would have
  // fired the shot and shown the failed panel.
  s.t.StepSeconds(3);
  EXPECT_TRUE(On(s.ui.missionCompletePanel));
  EXPECT_FALSE(s.bullet.activeSelf());
  EXPECT_FALSE(On(s.ui.missionFailedPanel));
  EXPECT_FALSE(s.point.activeSelf());
  EXPECT_FALSE(s.manager.action) << "no arrival step left to move the hero onto the roof";
}

TEST(Sniper, CancellingShowsTheWheelAgain) {
  SniperScene s;
  ASSERT_FALSE(s.wheel.activeSelf());
  // Cancelling removes the mission object, so the town's wheel has to be restored by the mission's
  // own removal. The step lets that removal take effect.
  Destroy(&s.root);
  s.t.Step();
  EXPECT_TRUE(s.wheel.activeSelf());
}

// ---- ship rescue

struct ShipScene : StoryScene {
  GameObject& root = GameObject::Create("ShipRescue Mission");
  RescueShipGirl& rescue = root.AddComponent<RescueShipGirl>();
  GameObject& boat = GameObject::Create("Player Boat");
  GameObject& seated = GameObject::Create("Girl On Boat");

  ShipScene() {
    // The boat is created outside the mission root because it belongs to the town, and the mission
    // borrows it through the manager.
    boat.AddComponent<Rigidbody>();
    manager.originalBoatTrans = Ref<Transform>(boat.transform());
    seated.transform().SetParent(&root.transform(), false);
    rescue.girlForSitOnBike = Ref<GameObject>(seated);
    for (auto* field : {&rescue.enterBoatTrigger, &rescue.detectionPointNearGirl, &rescue.finalDetectionPoint}) {
      GameObject& p = GameObject::Create("Point");
      p.transform().SetParent(&root.transform(), false);
      *field = Ref<GameObject>(p);
    }
    GameObject& near = GameObject::Create("Boat Near Girl");
    near.transform().SetParent(&root.transform(), false);
    near.transform().SetLocalPosition({160, 1.2f, -460});
    rescue.boatPosNearGirl = Ref<Transform>(near.transform());
    rescue.firstCutScene = Ref<PlayableDirector>(Director("Intro", root.transform(), 5));
    PlayableDirector& last = Director("Outro", root.transform(), 1);
    last.gameObject().SetActive(false);
    rescue.secondCutScene = Ref<PlayableDirector>(last);
    rescue.missionStartInstruction = "Bring her back.";
    t.Step();
    // Skips the intro but leaves the start panel open, so each test presses the start button
    // itself.
    Press(ui.SkipCutSceneButton);
  }
};

TEST(ShipRescue, TheGirlPointMovesAnInactiveBoatWithoutSwitchingItOn) {
  ShipScene s;
  Press(s.ui.startMissionButton);
  s.boat.SetActive(false);
  s.rescue.PlayerIsNearGirl();
  EXPECT_FALSE(s.boat.activeSelf());
  // The mission root stands at the origin, so the marker's local position is also its world
  // position and can be compared directly.
  EXPECT_EQ(s.boat.transform().position(), Vector3(160, 1.2f, -460));
  EXPECT_FALSE(s.boat.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_EQ(s.seated.transform().parent().get(), &s.boat.transform()) << "she sits on the boat";
}

TEST(ShipRescue, CompletionShowsTheCompletePanelAndNotTheStartPanel) {
  ShipScene s;
  const Ref<GameObject> seated(s.seated);  // a handle: the completion destroys her
  ASSERT_TRUE(On(s.ui.missionStartPanel));
  Press(s.ui.startMissionButton);
  ASSERT_FALSE(On(s.ui.missionStartPanel));
  s.rescue.PlayerIsNearGirl();
  // Reaching the girl has left the final spot as the pending step, so the two calls must stay in
  // this order.
  s.Arrive();  // the final spot
  EXPECT_TRUE(s.rescue.secondCutScene->gameObject().activeSelf());
  // The closing scene lasts 1 s; the panels are checked after its end.
  s.t.StepSeconds(1.2);
  EXPECT_TRUE(On(s.ui.missionCompletePanel));
  EXPECT_FALSE(On(s.ui.missionStartPanel));
  EXPECT_FALSE(On(s.ui.missionCancelButon));
  EXPECT_FALSE(seated) << "the seated girl is gone";
}

// ---- sky-wheel rescue

struct SkyWheelScene : StoryScene {
  GameObject& root = GameObject::Create("SkyWheel Mission");
  SkyWheelMission& rescue = root.AddComponent<SkyWheelMission>();
  GameObject& girl = GameObject::Create("Stuck Girl");
  GameObject& drop = GameObject::Create("Drop Point");

  SkyWheelScene() {
    girl.transform().SetParent(&root.transform(), false);
    girl.transform().SetLocalPosition({300, 45, 140});
    drop.transform().SetParent(&root.transform(), false);
    // Hidden at first: it appears when the player confirms the instruction to put her down.
    drop.SetActive(false);
    rescue.stuckGirlTrans = Ref<Transform>(girl.transform());
    rescue.finalDropPoint = Ref<Transform>(drop.transform());
    rescue.playableDirector = Ref<PlayableDirector>(Director("Intro", root.transform(), 5));
    PlayableDirector& last = Director("Outro", root.transform(), 1);
    last.gameObject().SetActive(false);
    rescue.secondCutScene = Ref<PlayableDirector>(last);
    rescue.levelsStartInstruction = "Bring her down.";
    // Presses nothing, unlike the ship's scene, because one test reaches the girl before the intro
    // is skipped.
    t.Step();
  }
};

TEST(SkyWheel, TheBriefingTypesAtFiveHundredthsAndLaterBriefingsAtOnce) {
  SkyWheelScene s;
  Press(s.ui.SkipCutSceneButton);
  EXPECT_FLOAT_EQ(s.ui.missionStartInstructionAuto->letterPause, 0.05f);
  EXPECT_EQ(s.ui.missionStartInstructionAuto->message, "Bring her down.");
  // Starting the mission sets the pause between letters to 0, so a later briefing does not inherit
  // the slow typing of this one.
  Press(s.ui.startMissionButton);
  EXPECT_FLOAT_EQ(s.ui.missionStartInstructionAuto->letterPause, 0);
}

TEST(SkyWheel, ReachingHerBeforeTheStartPicksHerUp) {
  SkyWheelScene s;
  // The pickup step is already pending after the first engine step, while the intro plays and
  // nothing has been pressed.
  s.Arrive();
  EXPECT_EQ(s.girl.transform().parent().get(), s.manager.PickedParent.get());
  s.t.Step(2);
  EXPECT_TRUE(On(s.ui.missionInstructionPanel));
  EXPECT_EQ(s.ui.missionInstructionAuto->message, "Place the girl on the ground");
}

TEST(SkyWheel, CompletionEndsTheMissionLikeTheOthers) {
  SkyWheelScene s;
  Press(s.ui.SkipCutSceneButton);
  Press(s.ui.startMissionButton);
  s.Arrive();  // at the girl
  s.t.Step(2);
  // Confirming the instruction shows the drop point and leaves its step pending, so the next
  // arrival is the drop and not a second pickup.
  Press(s.ui.instructionOkButton);
  EXPECT_TRUE(s.drop.activeSelf());
  ASSERT_FALSE(s.townPiece.activeSelf());
  s.Arrive();  // at the drop point
  EXPECT_FALSE(s.girl.activeSelf());
  // She goes back from the hero's carry point to the mission root. Left on the hero, she would
  // outlive the mission's removal.
  EXPECT_EQ(s.girl.transform().parent().get(), &s.root.transform());
  s.t.StepSeconds(1.2);
  EXPECT_TRUE(On(s.ui.missionCompletePanel));
  EXPECT_TRUE(s.wheel.activeSelf());
  EXPECT_TRUE(s.townPiece.activeSelf()) << "what the mission hid is shown again";
  EXPECT_FALSE(MissionManager::IsMissionActive);
}

}  // namespace

/*
 * Exercises the mission manager and its UI: loading and refusing missions, moving on to the next
 * one, cancelling, the pending step run at mission points, and the placing of the hero. The
 * Missions fixture registers six trivial templates and counts how many are created, and
 * MissionScreens adds the panels and buttons on top of it. Tests call the manager or a button
 * handler, step the engine to let delayed or deferred work happen, then compare the created count,
 * the saved mission number, the active flag and exact log lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/TagsAndLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "hero/qvThirdPersonCamera.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Compares whole messages and counts them, so a check for 1 fails both when the text differs and
// when the same line is logged twice.
int Count(LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& e : log.entries())
    if (e.text == text) ++n;
  return n;
}

// A manager with six mission templates (each a plain object named after its number), the arrow,
// the hero with his body and camera, and one object hidden while a mission runs.
struct Missions {
  // Members are built in declaration order, so the test engine stands first and exists before the
  // objects below are created. It is also destroyed after them.
  TestEngine t;
  int made = 0;
  GameObject& arrow = GameObject::Create("Arrow");
  GameObject& hero = GameObject::Create("Hero");
  GameObject& town = GameObject::Create("Town Piece");
  GameObject& cameraObject = GameObject::Create("Camera");
  MissionManager& manager = GameObject::Create("MissionManager").AddComponent<MissionManager>();

  Missions() {
    content::Layers::Apply();
    arrow.AddComponent<PlayerNavigation>();
    hero.SetTag("Player");
    manager.playerRb = Ref<Rigidbody>(hero.AddComponent<Rigidbody>());
    manager.playerTrans = Ref<Transform>(hero.transform());
    manager.thirdPersonCamera = Ref<com::tarvel::games::qvThirdPersonCamera>(
        cameraObject.AddComponent<com::tarvel::games::qvThirdPersonCamera>());
    manager.missionStartObjHide.emplace_back(town);
    for (int i = 0; i < 6; ++i) {
      const std::string name = "Mission " + std::to_string(i);
      // The factory captures the name by value because the loop variable is gone by the time a
      // mission is loaded. The counter lets a test tell that nothing was created from something
      // that was created and then removed.
      t.engine().RegisterPrefab(name, [this, name]() -> GameObject& {
        ++made;
        return GameObject::Create(name);
      });
      manager.missionPrefabs.push_back(name);
    }
    // Static state shared by all tests in the process: cleared before the first step and again in
    // the destructor, so the order of the tests does not matter.
    MissionManager::IsMissionActive = false;
    t.Step();
  }
  ~Missions() { MissionManager::IsMissionActive = false; }
};

TEST(MissionManager, LoadMissionChecksLogTheirTextAndChangeNothing) {
  struct Case {
    const char* what;
    int index;
    // May be left empty when the index alone makes the load fail. It is tested before the call
    // below, since calling an empty std::function throws.
    std::function<void(Missions&)> arrange;
    std::string text;
  };
  // With six templates the valid indexes are 0 to 5, so -1 and 6 are the nearest wrong ones on
  // each side. A blank entry and a name that was never registered are reported with the same text.
  // The arrow is destroyed at once, so it is already gone when the load runs without a step in
  // between.
  const std::vector<Case> cases = {
      {"empty list", 0, [](Missions& m) { m.manager.missionPrefabs.clear(); },
       "LoadMission skipped: missionPrefabs list is empty or null."},
      {"below zero", -1, {}, "LoadMission skipped: Index -1 is out of range. Total missions: 6"},
      {"equal to the count", 6, {}, "LoadMission skipped: Index 6 is out of range. Total missions: 6"},
      {"missing entry", 3, [](Missions& m) { m.manager.missionPrefabs[3].clear(); },
       "LoadMission skipped: missionPrefab at index 3 is null."},
      {"unregistered entry", 2, [](Missions& m) { m.manager.missionPrefabs[2] = "Nowhere"; },
       "LoadMission skipped: missionPrefab at index 2 is null."},
      {"no arrow", 1, [](Missions& m) { DestroyImmediate(&m.arrow); }, "LoadMission skipped: PlayerNavigation.instance is null."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Missions m;
    // 4 is none of the indexes tried above, so a refused load that still saved its number would
    // show as a changed value.
    SavedKeys::CurrentMissionNumber.Set(4);
    if (c.arrange) c.arrange(m);
    m.manager.LoadMission(c.index);
    EXPECT_EQ(Count(m.t.log(), c.text), 1);
    EXPECT_EQ(m.made, 0);
    EXPECT_FALSE(m.manager.currMission);
    EXPECT_FALSE(MissionManager::IsMissionActive);
    EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 4);
  }
}

TEST(MissionManager, FailedCreationLeavesNoMissionRunning) {
  Missions m;
  // The factory throws in the middle of a load. LoadMission has to catch it, log its message and
  // leave neither the active flag nor a current mission behind.
  m.t.engine().RegisterPrefab("Broken", []() -> GameObject& { throw std::runtime_error("no model"); });
  m.manager.missionPrefabs[0] = "Broken";
  m.manager.LoadMission(0);
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_FALSE(m.manager.currMission);
  // Nothing was saved before this load, so the key must still be absent: a mission that could not
  // be created must not become the one to continue from.
  EXPECT_FALSE(SavedKeys::CurrentMissionNumber.Exists());
  EXPECT_EQ(Count(m.t.log(), "no model"), 1);
}

TEST(MissionManager, LoadsAtTheOriginSavesTheNumberAndReplacesARunningMission) {
  Missions m;
  m.manager.LoadMission(2);
  // A handle and not a plain reference: it turns false once its object is destroyed, which is how
  // the replacement of the running mission is seen below.
  Ref<GameObject> first = m.manager.currMission;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->transform().position(), Vector3::zero);
  EXPECT_TRUE(MissionManager::IsMissionActive);
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 2);
  EXPECT_EQ(Count(m.t.log(), "Mission Loaded Safely: 2"), 1);

  m.manager.LoadMission(4);  // a mission button pressed during a mission
  // Lets the removal of the replaced mission take effect before its handle is tested.
  m.t.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(m.manager.currMission->name(), "Mission 4");

  // Goes on from the last loaded number: 4 was saved, so 5 is saved and created, again in place of
  // the running mission.
  m.manager.LoadNextLevel();
  m.t.Step();
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 5);
  EXPECT_EQ(m.manager.currMission->name(), "Mission 5");
  EXPECT_FALSE(m.town.activeSelf());
}

TEST(MissionManager, AfterTheLastNothingIsCreatedAndFreePlayReturns) {
  Missions m;
  // 5 is the last valid index of six, so the next level asks for 6. That load is refused, but the
  // old mission is still removed and the town piece shown again.
  m.manager.LoadMission(5);
  m.manager.DoMissionStart();
  EXPECT_FALSE(m.town.activeSelf());
  m.manager.LoadNextLevel();
  m.t.Step();
  EXPECT_EQ(Count(m.t.log(), "LoadMission skipped: Index 6 is out of range. Total missions: 6"), 1);
  EXPECT_FALSE(m.manager.currMission);
  EXPECT_EQ(m.made, 1);
  // The number moves on to 6, one past the last index, although the load was skipped. Code that
  // reads the saved number has to expect a value equal to the mission count.
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 6);
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_TRUE(m.town.activeSelf());
}

TEST(MissionManager, RemovingTheMissionEndsIt) {
  Missions m;
  m.manager.LoadMission(1);
  // A lambda with an empty body still makes the function non-empty, so the check below proves that
  // the removal cleared it.
  m.manager.action = [] {};
  m.manager.JustDestroycruntmission();
  m.t.Step();
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_FALSE(m.manager.currMission);
  EXPECT_FALSE(m.manager.action);  // the removed mission's step can't run any more

  // Loading the same mission again shows that the removal left the manager usable. The cancel then
  // has to bring back free play: no active mission, camera on, town piece visible.
  m.manager.LoadMission(1);
  m.manager.CancelMission();
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_TRUE(m.cameraObject.activeSelf());
  EXPECT_TRUE(m.town.activeSelf());
}

TEST(MissionManager, MissionPointRunsThePendingStepForAnyPartOfThePlayer) {
  Missions m;
  int runs = 0;
  // The step is set directly, without a mission, and the trigger callback is called by hand below.
  // No physics runs, so the result depends on who the collider belongs to and not on positions.
  m.manager.SetAction([&] { ++runs; });
  GameObject& point = GameObject::Create("Point");
  point.AddComponent<BoxCollider>().SetIsTrigger(true);
  NewMissionTrigger& trigger = point.AddComponent<NewMissionTrigger>();

  GameObject& foot = GameObject::Create("Foot");  // untagged, under the tagged hero
  foot.transform().SetParent(&m.hero.transform());
  Collider& footCollider = foot.AddComponent<BoxCollider>();
  // This parent carries the layer but no "Player" tag, while the foot's parent carries the tag.
  // Either mark on a parent is enough, and the stranger has neither.
  GameObject& rider = GameObject::Create("Rider");  // on the "Player" layer only
  rider.SetLayer(content::Layers::Player);
  GameObject& seat = GameObject::Create("Seat");
  seat.transform().SetParent(&rider.transform());
  Collider& seatCollider = seat.AddComponent<BoxCollider>();
  Collider& stranger = GameObject::Create("Stranger").AddComponent<BoxCollider>();

  trigger.OnTriggerEnter(footCollider);
  trigger.OnTriggerEnter(seatCollider);
  trigger.OnTriggerEnter(stranger);
  EXPECT_EQ(runs, 2);  // twice entered, twice run: the step stays pending
  EXPECT_TRUE(m.manager.action);

  m.manager.action = nullptr;
  trigger.OnTriggerEnter(footCollider);  // nothing pending: nothing happens
  EXPECT_EQ(runs, 2);
}

TEST(MissionManager, FacingATargetStraightAboveKeepsTheRotationButStillLocks) {
  Missions m;
  const Quaternion before = Quaternion::Euler(0, 30, 0);
  m.hero.transform().SetRotation(before);
  GameObject& above = GameObject::Create("Above");
  // The hero stands at the origin, so the target differs from him in height alone. The horizontal
  // offset is zero and gives no heading, and the old 30 degree turn must survive.
  above.transform().SetPosition({0, 20, 0});
  m.manager.FacePlayerAndCamera(&above.transform());
  EXPECT_EQ(m.hero.transform().rotation(), before);
  EXPECT_EQ(m.manager.thirdPersonCamera->lockTarget().get(), &above.transform());

  // A lock set 2 s later still ends with the first call's release.
  GameObject& ahead = GameObject::Create("Ahead");
  ahead.transform().SetPosition({0, 0, 10});
  m.t.StepSeconds(2);
  m.manager.FacePlayerAndCamera(&ahead.transform());
  // 2 + 1.1 = 3.1 s after the first call but just 1.1 s after the second, so the release seen here
  // is the one the first call scheduled.
  m.t.StepSeconds(1.1);
  EXPECT_FALSE(m.manager.thirdPersonCamera->lockTarget());
}

TEST(MissionManager, SetPlayerTransformCopiesTheLocalPlace) {
  Missions m;
  GameObject& root = GameObject::Create("Mission Root");
  root.transform().SetPosition({100, 0, 0});
  GameObject& spot = GameObject::Create("Spot");
  spot.transform().SetParent(&root.transform(), false);
  // Under a root at x = 100 the spot's world position is (101, 2, 3). The hero has no parent and
  // still ends at (1, 2, 3), which shows that the local values are copied.
  spot.transform().SetLocalPosition({1, 2, 3});
  m.manager.SetPlayerTransform(&spot.transform());
  EXPECT_EQ(m.hero.transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_FALSE(m.manager.playerRb->isKinematic());

  m.manager.SetPlayerTransform(nullptr);
  EXPECT_EQ(Count(m.t.log(), "SetPlayerTransform: targetTransform is NULL!"), 1);
}

// The mission UI with the panels the tests look at.
struct MissionScreens : Missions {
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  MissionUiManager& ui = GameObject::Create("MissionUiManager").AddComponent<MissionUiManager>();
  std::vector<GameObject*> buttons;

  RectTransform& Panel(const char* name, Transform* parent = nullptr) {
    GameObject& g = GameObject::CreateWith<RectTransform>(name);
    g.transform().SetParent(parent ? parent : &canvas.transform(), false);
    // Panels start hidden, so a visible one was opened by the code under test.
    g.SetActive(false);
    return *g.GetComponent<RectTransform>();
  }
  MissionScreens() {
    canvas.AddComponent<Canvas>();
    ui.missionCancelButon = Ref<RectTransform>(Panel("Cancel Button"));
    ui.missionCancelPanel = Ref<RectTransform>(Panel("Cancel Panel"));
    ui.timerPanel = Ref<RectTransform>(Panel("Timer"));
    ui.missionCompletePanel = Ref<RectTransform>(Panel("Complete"));
    ui.missionStartPanel = Ref<RectTransform>(Panel("Start Panel"));
    ui.startMissionButton = Ref<Button>(Panel("Start").gameObject().AddComponent<Button>());
    ui.nextMissionButton = Ref<Button>(Panel("Next").gameObject().AddComponent<Button>());
    ui.fillHealthBarImage = Ref<Image>(Panel("Fill").gameObject().AddComponent<Image>());
    RectTransform& list = Panel("Missions");
    for (int i = 0; i < 6; ++i) {
      RectTransform& b = Panel("Mission Button", &list);
      // Starts every button with a tag other than "Untagged", so the count below gives exactly the
      // buttons that were retagged.
      b.gameObject().SetTag("Locked");
      ui.missionButtonsRects.emplace_back(b);
      buttons.push_back(&b.gameObject());
    }
    t.Step();
  }
  int Untagged() const {
    int n = 0;
    for (GameObject* b : buttons) n += b->CompareTag("Untagged");
    return n;
  }
};

TEST(MissionUi, UpdateButtonsUiRetagsTheFirstButtonsWithinTheList) {
  // Pairs of mission number and expected retagged buttons: 9 stops at the six that exist, -2
  // retags none, 2 retags two. Each pair gets a fresh scene because retagging is not undone.
  for (const auto& [number, retagged] : std::vector<std::pair<int, int>>{{9, 6}, {-2, 0}, {2, 2}}) {
    SCOPED_TRACE(number);
    MissionScreens s;
    s.ui.UpdateButtonsUI(number);
    EXPECT_EQ(s.Untagged(), retagged);
  }
}

TEST(MissionUi, TheStartButtonRunsOnlyItsLastBindingAndNotAGoneOwners) {
  MissionScreens s;
  int first = 0, second = 0;
  s.ui.AddListenerOnStartMissionButton([&] { ++first; });
  s.ui.AddListenerOnStartMissionButton([&] { ++second; });
  s.ui.startMissionButton->onClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  GameObject& mission = GameObject::Create("Mission");
  Component& owner = mission.AddComponent<PlayerNavigation>();
  // Bound with an owner. Once the owner's object is destroyed the callback must be skipped,
  // because what it captured may have gone with the mission.
  s.ui.AddListenerOnStartMissionButton([&] { ++first; }, &owner);
  Destroy(&mission);
  s.t.Step();
  s.ui.startMissionButton->onClick.Invoke();
  EXPECT_EQ(first, 0);
}

TEST(MissionUi, AHitLargerThanWhatIsLeftRunsTheBarToEmpty) {
  MissionScreens s;
  s.ui.fillHealthBarImage->SetFillAmount(0.25f);
  // 0.25 - 0.3 would be -0.05, so the bar has to stop at 0. It runs down over time: still above 0
  // after 0.15 s, exactly 0 by 0.45 s.
  s.ui.FillHealthBar(0.3f);
  s.t.StepSeconds(0.15);
  EXPECT_GT(s.ui.fillHealthBarImage->fillAmount(), 0);
  s.t.StepSeconds(0.3);
  EXPECT_EQ(s.ui.fillHealthBarImage->fillAmount(), 0);
}

// The fixture creates no PathMaker, so the handler meets a null instance halfway. It must log that
// and go on to close the panels, clear the arrow's target and remove the mission.
TEST(MissionUi, CancelWithoutARouteLineStillClosesEverything) {
  MissionScreens s;
  s.manager.LoadMission(0);
  s.ui.MissionCancelButton(true);
  s.ui.ShowMissionCancelPanel();
  s.ui.ShowTimerPanel();
  GameObject& target = GameObject::Create("Target");
  PlayerNavigation::instance->target = Ref<Transform>(target.transform());
  s.ui.YesCancelMission();
  s.t.Step();
  EXPECT_FALSE(s.manager.currMission);
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_FALSE(s.ui.missionCancelButon->gameObject().activeSelf());
  EXPECT_FALSE(s.ui.missionCancelPanel->gameObject().activeSelf());
  EXPECT_FALSE(s.ui.timerPanel->gameObject().activeSelf());
  EXPECT_FALSE(PlayerNavigation::instance->target);
  EXPECT_EQ(Count(s.t.log(), "YesCancelMission: PathMaker.instance is null"), 1);
  EXPECT_EQ(Count(s.t.log(), "YesCancelMission: Completed safely"), 1);
}

TEST(MissionUi, TheNextButtonLoadsTheNextMissionOnceAfterThreeSeconds) {
  MissionScreens s;
  s.manager.LoadMission(0);
  s.ui.ShowCompletePanel();
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_EQ(s.ui.lastPanel, "complete");
  s.ui.LoadNextLevel();
  EXPECT_FALSE(s.ui.nextMissionButton->interactable());
  s.ui.LoadNextLevel();  // a second press during the wait
  // 2.9 s and then 0.2 s more bracket the three-second wait. The created count starts at 1 from
  // the mission loaded at the top.
  s.t.StepSeconds(2.9);
  EXPECT_EQ(s.made, 1);
  s.t.StepSeconds(0.2);
  EXPECT_EQ(s.made, 2);
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 1);
  EXPECT_FALSE(s.ui.missionCompletePanel->gameObject().activeSelf());
  EXPECT_EQ(s.Untagged(), 1);
  // Had the second press queued a load of its own, it would have run by now and raised the count
  // to 3.
  s.t.StepSeconds(4);
  EXPECT_EQ(s.made, 2);
}

TEST(MissionUi, AButtonBeyondTheMissionsLoadsNothing) {
  MissionScreens s;
  // Leaves six buttons but four missions, so the button at index 5 points past the list.
  s.manager.missionPrefabs.resize(4);
  // PlayMission takes no argument: it finds the mission from the button selected in the event
  // system, so the selection has to be set before each call.
  EventSystem::current().SetSelectedGameObject(s.buttons[5]);
  s.ui.PlayMission();
  EXPECT_EQ(Count(s.t.log(), "[PlayMission] Invalid mission index: 5"), 1);
  EXPECT_EQ(s.made, 0);
  EventSystem::current().SetSelectedGameObject(s.buttons[1]);
  s.ui.PlayMission();
  EXPECT_EQ(s.made, 1);
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 1);
}

}  // namespace

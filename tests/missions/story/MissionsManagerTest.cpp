/*
 * Checks the flow of the missions manager: a button starts a loading bar, then a cut-scene, then
 * the play part, and finished tasks open the complete panel. The fixture's Make builds the
 * manager, its missions, the panels and a UI handler by hand, and the tests then drive the public
 * methods in the order the game's buttons would. Most timed behaviour is checked just before and
 * just after its moment. The last test covers the colliders that feed the task counter and the
 * popup triggers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/story/MissionContentDescription.h"
#include "missions/story/MissionDestinationCollider.h"
#include "missions/story/MissionTrigger.h"
#include "missions/story/MissionsManager.h"
#include "shell/PopupPanelManager.h"
#include "shell/UiHandler.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The pointers below are null until Make has run, so each test calls it first. It returns the
// manager, while the other objects are reached through the fixture.
class MissionsManagerTest : public ::testing::Test {
 protected:
  // A manager over two missions (each with its cut-scene and play parts), the hero, the loading
  // panel's bar and buttons, and a UI handler whose offer waits `offerDelay` seconds.
  MissionsManager& Make(float offerDelay = 1000) {
    GameObject& uiHost = GameObject::Create("UiHandler");
    // Both hosts stay inactive while their fields are filled and are switched on at the end of
    // Make, the manager first. Activated earlier, they would start up with references still
    // missing.
    uiHost.SetActive(false);
    ui = &uiHost.AddComponent<UiHandler>();
    ui->showAfterSeconds = offerDelay;
    popup = &GameObject::Create("Popup");
    ui->missionPopup = Ref<GameObject>(*popup);
    complete = &GameObject::Create("Complete");
    complete->SetActive(false);
    ui->completePanel = Ref<GameObject>(*complete);

    GameObject& host = GameObject::Create("Missions");
    host.SetActive(false);
    MissionsManager& m = host.AddComponent<MissionsManager>();
    for (int i = 0; i < 2; ++i) {
      GameObject& mission = GameObject::Create("Mission " + std::to_string(i));
      mission.SetActive(false);
      mission.AddComponent<MissionContentDescription>().totalTask = 3;
      // The order matters: the cut-scene becomes child 0 and the play part child 1, and the tests
      // look them up by these indexes.
      for (const char* part : {"Cut Scene", "Play"}) {
        GameObject& p = GameObject::Create(part);
        p.transform().SetParent(&mission.transform(), false);
        p.SetActive(false);
      }
      m.missionsObjects.emplace_back(mission);
      m.missionNames.push_back("Name " + std::to_string(i));
      m.missionStatements.push_back("Statement " + std::to_string(i));
    }
    hero = &GameObject::Create("Hero");
    m.playerObject = Ref<GameObject>(*hero);
    m.loadingImage = Ref<Image>(GameObject::Create("Bar").AddComponent<Image>());
    m.missionHeadingText = Ref<Text>(GameObject::Create("Heading").AddComponent<Text>());
    // Pairs of member pointer and object name, so one loop can create and assign every panel and
    // button. The missions button is switched back on afterwards, being the one visible in free
    // play.
    for (auto [field, name] : {std::pair{&MissionsManager::cancelBtn, "Cancel"}, {&MissionsManager::startBtn, "Start"},
                               {&MissionsManager::missionLoadingPanel, "Loading"},
                               {&MissionsManager::missionCutScenePanel, "Cut Panel"},
                               {&MissionsManager::cancelMissionBtn, "Cancel Mission"},
                               {&MissionsManager::missionBtn, "Missions Button"}}) {
      GameObject& go = GameObject::Create(name);
      go.SetActive(false);
      m.*field = Ref<GameObject>(go);
    }
    m.missionBtn->SetActive(true);
    host.SetActive(true);
    uiHost.SetActive(true);
    return m;
  }
  GameObject& part(const MissionsManager& m, int mission, int child) {
    return m.missionsObjects[static_cast<std::size_t>(mission)]->transform().GetChild(child).gameObject();
  }
  void Seconds(double s) { t.StepSeconds(s); }

  engine::testing::TestEngine t;
  UiHandler* ui = nullptr;
  GameObject* popup = nullptr;
  GameObject* complete = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(MissionsManagerTest, AButtonLoadsTheMissionBehindA3sBarThenItsCutSceneThenItsPlayPart) {
  MissionsManager& m = Make();
  m.EnableMissionLoading(1);
  EXPECT_TRUE(m.missionStarted);
  EXPECT_EQ(m.missionHeadingText->text, "Name 1");
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_TRUE(m.missionsObjects[1]->activeSelf());
  EXPECT_EQ(m.totalTask, 3);  // from the mission's description
  // Half of the 3 s bar, so about 0.5, with a tolerance for the frame on which the check falls.
  // The next 1.6 s bring the total to 3.1 s, past the end.
  Seconds(1.5);
  EXPECT_NEAR(m.loadingImage->fillAmount(), 0.5f, 0.05f);
  EXPECT_FALSE(m.startBtn->activeSelf());
  EXPECT_FALSE(m.cancelBtn->activeSelf());
  Seconds(1.6);
  EXPECT_FLOAT_EQ(m.loadingImage->fillAmount(), 1);
  EXPECT_TRUE(m.startBtn->activeSelf());
  EXPECT_TRUE(m.cancelBtn->activeSelf());

  m.EnableMission();
  EXPECT_FALSE(m.missionLoadingPanel->activeSelf());
  EXPECT_TRUE(part(m, 1, 0).activeSelf());
  EXPECT_TRUE(m.missionCutScenePanel->activeSelf());
  // Started through the mission's own description and not the manager. The call must still reach
  // the manager, which shows the hero and swaps the mission's parts.
  m.missionsObjects[1]->GetComponent<MissionContentDescription>()->StartMission();
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_FALSE(part(m, 1, 0).activeSelf());
  EXPECT_TRUE(part(m, 1, 1).activeSelf());
  EXPECT_TRUE(m.cancelMissionBtn->activeSelf());
  EXPECT_FALSE(m.missionBtn->activeSelf());
  EXPECT_EQ(ui->tabWindowIndex, 2);
}

TEST_F(MissionsManagerTest, TheThirdDestinationOpensOnePanel2sLaterAndClosingItReturnsToFreePlay) {
  MissionsManager& m = Make();
  m.EnableMissionLoading(0);
  m.EnableMission();
  m.StartMission();
  // Each mission was set up with 3 tasks, so the third report brings the counter to 0 and starts
  // the 2 s wait for the panel.
  for (int i = 0; i < 3; ++i) m.DecreaseTaskCount();
  Seconds(1.9);
  EXPECT_FALSE(complete->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(complete->activeSelf());
  // A late destination drives the counter below 0 without a second panel.
  complete->SetActive(false);
  m.DecreaseTaskCount();
  Seconds(3);
  EXPECT_FALSE(complete->activeSelf());

  // The complete panel's close.
  m.MakeCompleteFlagTrue();
  m.CancelMission();
  EXPECT_FALSE(m.missionStarted);
  EXPECT_FALSE(m.completeFlag);
  EXPECT_EQ(m.totalTask, MissionsManager::kIdleTasks);
  EXPECT_FALSE(m.missionsObjects[0]->activeSelf());
  EXPECT_FALSE(part(m, 0, 1).activeSelf());
  EXPECT_TRUE(m.missionBtn->activeSelf());
  EXPECT_EQ(ui->tabWindowIndex, 0);
}

TEST_F(MissionsManagerTest, MarkingCompletionBeforeTheLastTaskPreventsThePanel) {
  MissionsManager& m = Make();
  m.EnableMissionLoading(0);
  m.DecreaseTaskCount();
  // The counter stands at 2 here and jumps to 100. The two remaining reports leave it at 98, so it
  // never reaches 0 and no panel is scheduled.
  m.MakeCompleteFlagTrue();
  EXPECT_EQ(m.totalTask, 100);
  for (int i = 0; i < 2; ++i) m.DecreaseTaskCount();
  Seconds(3);
  EXPECT_FALSE(complete->activeSelf());
}

TEST_F(MissionsManagerTest, TheOfferWaitsOutAStartedMissionAndComesAgainAfterItsCancel) {
  MissionsManager& m = Make(1);
  // Make leaves the popup visible, so it is hidden first; otherwise the check after 2 s could not
  // tell whether the offer had come.
  popup->SetActive(false);
  m.EnableMissionLoading(0);
  Seconds(2);
  EXPECT_FALSE(popup->activeSelf());
  m.CancelMission();
  // The offer's 1 s delay starts afresh with the cancel, so it is due 1 s from here.
  Seconds(1.1);
  EXPECT_TRUE(popup->activeSelf());
  // Its countdown accepts it: the hero hidden for the chosen mission's cut-scene.
  Seconds(5.1);
  EXPECT_TRUE(m.missionStarted);
  EXPECT_FALSE(hero->activeSelf());
  // The offer picks the mission, so the index is read from the manager and not assumed.
  EXPECT_TRUE(part(m, m.missionIndex, 0).activeSelf());
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(MissionsManagerTest, DestinationsAnswerTheHeroAndVehiclesAndTriggersNeedAPopupOfTheirName) {
  MissionsManager& m = Make();
  m.totalTask = 5;
  GameObject& zone = GameObject::Create("Destination");
  auto& dest = zone.AddComponent<MissionDestinationCollider>();
  // Bound by method name, so renaming the manager's method means changing this string as well.
  dest.EventToInvoke.Bind(Ref<Object>(m), "DecreaseTaskCount");
  for (const char* tag : {"Player", "Vehicle", "Pedestrian", "Untagged"}) {
    GameObject& other = GameObject::Create(tag);
    other.SetTag(tag);
    dest.OnTriggerEnter(other.AddComponent<BoxCollider>());
  }
  // Four colliders entered and two were counted, the hero's and the vehicle's: 5 - 2 = 3.
  EXPECT_EQ(m.totalTask, 3);

  LogCapture log;
  GameObject& popups = GameObject::Create("Popups");
  popups.AddComponent<PopupPanelManager>();
  auto& trigger = GameObject::Create("Trigger").AddComponent<MissionTrigger>();
  // The popup manager above is given no popups, so no name can match. The trigger has to log that
  // and carry on.
  trigger.missionName = "Nobody";
  GameObject& walker = GameObject::Create("Hero Collider");
  walker.SetTag("Player");
  trigger.OnTriggerEnter(walker.AddComponent<BoxCollider>());
  EXPECT_TRUE(log.Contains("No popup found for mission: Nobody"));
}

}  // namespace

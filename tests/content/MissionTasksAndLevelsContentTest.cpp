// The task missions, the ambulance levels, the fades and the finish points as the town has them.
#include "content/town/Town.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/traffic/Traffic.h"
#include "missions/levels/BearAccidentScene.h"
#include "missions/levels/CheckTrigger.h"
#include "missions/levels/CurrentLevel.h"
#include "missions/levels/FadeInOutEffect.h"
#include "missions/levels/FinishPointHandler.h"
#include "missions/levels/PointsCollectMisssion.h"
#include "missions/story/MissionContentDescription.h"
#include "missions/story/MissionDestinationCollider.h"
#include "missions/story/MissionTrigger.h"
#include "missions/story/MissionsManager.h"
#include "shell/LevelsManager.h"
#include "shell/PopupPanelManager.h"
#include "shell/SavedKeys.h"
#include "shell/UiHandler.h"
#include "tests/content/HeroInTownFixture.h"
#include "vehicles/game/AmbulanceManager.h"

namespace herotown_test {
namespace {

// Loads the town scene and checks that its content fits together: missions with their triggers and
// popups, levels with their parts, ambulances with the lanes beside them, and courses with their
// finish points. The lists are held by different managers and matched by count, by index or by
// name, so an entry added to one usually needs a partner in another. One test also plays a level's
// intro through to its start and checks the camera and the hero's position.
class MissionContentInTown : public HeroInTown {};

TEST_F(MissionContentInTown, EveryTaskMissionHasItsNameStatementPartsDestinationsAndPopup) {
  Load(2);
  ASSERT_TRUE(MissionsManager::instance);
  const MissionsManager& m = *MissionsManager::instance;
  ASSERT_GE(m.missionsObjects.size(), 2u);
  // One name and one statement for each mission object; adding a mission means extending all three
  // lists.
  EXPECT_EQ(m.missionNames.size(), m.missionsObjects.size());
  EXPECT_EQ(m.missionStatements.size(), m.missionsObjects.size());
  int withVehicle = 0;
  for (const Ref<GameObject>& mission : m.missionsObjects) {
    ASSERT_TRUE(mission);
    SCOPED_TRACE(mission->name());
    ASSERT_GE(mission->transform().childCount(), 2);
    EXPECT_TRUE(mission->transform().GetChild(0).gameObject().GetComponent<PlayableDirector>());  // the cut-scene part
    auto description = mission->GetComponent<MissionContentDescription>();
    ASSERT_TRUE(description);
    if (description->missionVehicle) ++withVehicle;
    // The argument takes in inactive objects too, so destinations that are switched off are
    // counted.
    auto destinations = mission->GetComponentsInChildren<MissionDestinationCollider>(true);
    // Every destination must call DecreaseTaskCount first, so their number has to equal totalTask.
    // Three destinations against a total of four would leave one task with nothing to count it
    // off.
    EXPECT_EQ(static_cast<int>(destinations.size()), description->totalTask);
    for (const auto& d : destinations) {
      ASSERT_FALSE(d->EventToInvoke.bindings().empty());
      EXPECT_EQ(d->EventToInvoke.bindings()[0].op, "DecreaseTaskCount");
    }
  }
  EXPECT_EQ(withVehicle, 1);
  ASSERT_TRUE(PopupPanelManager::Instance);
  auto triggers = FindObjectsOfType<MissionTrigger>(true);
  EXPECT_EQ(triggers.size(), m.missionsObjects.size());
  for (const auto& trigger : triggers) {
    bool found = false;
    // Trigger and popup are joined only by missionName, so renaming one side alone fails here.
    for (const MissionPopup& p : PopupPanelManager::Instance->missionPopups) found |= p.missionName == trigger->missionName;
    EXPECT_TRUE(found) << trigger->missionName;
  }
  ASSERT_TRUE(UiHandler::instance);
  EXPECT_TRUE(UiHandler::instance->completePanel);
  EXPECT_TRUE(m.autoMissionHeadingText);
}

TEST_F(MissionContentInTown, AmbulanceLevelsHaveSixPointsAnAmbulanceAndAPatientPerLevel) {
  Load(2);
  ASSERT_TRUE(LevelsManager::Instance);
  const auto& levels = LevelsManager::Instance->levels;
  ASSERT_GE(levels.size(), 3u);
  int ambulanceLevels = 0, pointLevels = 0;
  for (const Ref<CurrentLevel>& level : levels) {
    ASSERT_TRUE(level);
    SCOPED_TRACE(level->gameObject().name());
    // The list mixes two kinds of level. One that collects points is counted and left, since the
    // ambulance parts checked below are not asked of it.
    if (level->GetComponent<PointsCollectMisssion>()) {
      ++pointLevels;
      continue;
    }
    ++ambulanceLevels;
    ASSERT_EQ(level->triggers.size(), 6u);
    EXPECT_EQ(level->instructionTexts.size(), 6u);
    for (const auto& point : level->triggers) EXPECT_TRUE(point->GetComponent<CheckTrigger>());
    ASSERT_TRUE(level->ambulanceManager);
    // Held against the full number of levels, the point level included, so a level's index always
    // has a patient.
    EXPECT_GE(level->ambulanceManager->patients.size(), levels.size());
    EXPECT_TRUE(level->leftDoor && level->rightDoor && level->stretcher && level->patient && level->cutScene);
    EXPECT_TRUE(level->vehicleLevelInteraction);
  }
  EXPECT_GE(ambulanceLevels, 2);
  EXPECT_EQ(pointLevels, 1);
}

// Each ambulance stands clear of every other vehicle, off the lanes, and where it waits in a bay
// beside a lane it faces the way that lane runs (facing the other way, the oncoming traffic
// stops before it and boxes it in).
TEST_F(MissionContentInTown, EveryAmbulanceStandsClearOfVehiclesAndFacesItsLane) {
  Load(2);
  auto town = content::Town::Find();
  ASSERT_TRUE(town && town->lanes);
  int inBays = 0;
  for (const Ref<CurrentLevel>& level : LevelsManager::Instance->levels) {
    if (!level->vehicleTrans) continue;
    SCOPED_TRACE(level->gameObject().name());
    const Transform& amb = *level->vehicleTrans;
    // Drops the height, so only distance and heading along the ground count.
    auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    for (const auto& body : FindObjectsOfType<Rigidbody>()) {
      // Bodies lighter than 100 and anything belonging to the traffic are left out; what remains
      // is heavy and not part of the traffic kit.
      if (body->mass() < 100 || body->GetComponentInParent<kit::traffic::Vehicle>()) continue;
      EXPECT_GT(flat(body->transform().position() - amb.position()).magnitude(), 5.5f)
          << body->gameObject().name() << " stands in the ambulance";
    }
    float nearest = 1e9f;
    Vector3 laneDir;
    for (const auto& lane : town->lanes->lanes) {
      Vector3 on;
      // Project returns the distance along the lane and writes the nearest point on it; that
      // distance then gives the lane's direction at the same spot, which matters where a lane
      // bends.
      const float s = lane->Project(amb.position(), &on);
      const float d = flat(on - amb.position()).magnitude();
      if (d < nearest) nearest = d, laneDir = lane->DirectionAt(s);
    }
    EXPECT_GT(nearest, 2.5f) << "on a lane";
    // At 4 m from the nearest lane an ambulance is off the road yet in a bay, so its heading is
    // checked; at 10 m it stands free and may face anywhere. A dot product above 0.9 allows about
    // 25 degrees either way.
    if (nearest < 6) {
      ++inBays;
      EXPECT_GT(Vector3::Dot(flat(amb.forward()).normalized(), flat(laneDir).normalized()), 0.9f) << "against its lane";
    }
  }
  // Without at least one bay the heading check would never have run.
  EXPECT_GE(inBays, 1);
}

// A watched bear intro hands over as a skipped one does: the hero at the level's start, looking
// through his own camera, the intro's cameras off once the level starts.
TEST_F(MissionContentInTown, AWatchedBearIntroGivesTheHeroBackHisCameraAndStart) {
  Load(2);
  LevelsManager& levels = *LevelsManager::Instance;
  // Counted from zero, matching levels[1] below, and set before the cut scene starts. The
  // BearAccidentScene check confirms that the intended level was picked.
  SavedKeys::CurrLevelNumber.Set(1);
  levels.PlayCutScene();
  ASSERT_TRUE(levels.currentLevel);
  CurrentLevel& level = *levels.currentLevel;
  ASSERT_TRUE(level.GetComponentInChildren<BearAccidentScene>());
  // Steps until the start panel shows, for at most 1000 steps, which is 20 seconds at 50 a second.
  // The intro is left to run out and is not skipped.
  for (int i = 0; i < 20 * 50 && !levels.levelStartPanel->gameObject().activeSelf(); ++i) t->Step();
  ASSERT_TRUE(levels.levelStartPanel->gameObject().activeSelf()) << "no start panel";
  levels.StartLevel();
  t->Step(2);
  auto& skins = *RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins._HeroCamera);
  EXPECT_TRUE(skins._HeroCamera->gameObject().activeInHierarchy());
  Ref<Camera> main = Camera::main();
  ASSERT_TRUE(main);
  // An active hero camera is not enough: the main camera must sit under it, or the view would
  // still come from elsewhere.
  EXPECT_TRUE(main->transform().IsChildOf(skins._HeroCamera->transform())) << main->gameObject().name();
  for (const auto& camera : level.GetComponentsInChildren<Camera>(true))
    EXPECT_FALSE(camera->gameObject().activeInHierarchy()) << camera->gameObject().name();
  const Vector3 start = levels.levels[1]->playerStartPos->position();
  // Measured on the ground plane, so a hero settling onto the surface does not count as displaced.
  EXPECT_LT((Vector3(position().x, 0, position().z) - Vector3(start.x, 0, start.z)).magnitude(), 1.0f);
}

TEST_F(MissionContentInTown, TheFadesCoverEveryCanvasAndEveryCourseHasItsFinishHandler) {
  Load(2);
  t->Step(1);
  ASSERT_TRUE(FadeInOutEffect::instance);
  ASSERT_TRUE(FadeInOutEffect::instance->image);
  auto fadeCanvas = FadeInOutEffect::instance->image->GetComponentInParent<Canvas>(true);
  ASSERT_TRUE(fadeCanvas);
  // The fade must sort strictly above the others, so an equal order fails as well. Canvases with
  // "Advert" in their name are exempt and may lie over it.
  for (const auto& canvas : FindObjectsOfType<Canvas>(true))
    if (canvas.get() != fadeCanvas.get() && canvas->gameObject().name().find("Advert") == std::string::npos) {
      EXPECT_LT(canvas->sortingOrder, fadeCanvas->sortingOrder) << canvas->gameObject().name();
    }
  auto& skins = *RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_FALSE(skins.MegaRamps.empty());
  ASSERT_FALSE(skins.CarParking.empty());
  for (const auto* list : {&skins.MegaRamps, &skins.CarParking})
    for (const Ref<GameObject>& layout : *list) {
      auto handlers = layout->GetComponentsInChildren<FinishPointHandler>(true);
      // Exactly one per layout: none and two both fail.
      ASSERT_EQ(handlers.size(), 1u) << layout->name();
      EXPECT_TRUE(handlers[0]->gameObject().CompareTag("FinishPoint"));
      EXPECT_TRUE(handlers[0]->FinishPointCamera);
    }
}

}  // namespace
}  // namespace herotown_test

/*
 * Runs a mission as a chain in which each step arms the next. Update polls the clocks of the two
 * cut-scenes, the start button leads to StartMission, and the action handed to MissionManager
 * leads to PlayerIsNearBank. That step switches on the second cut-scene, whose end starts the
 * fight, and the kill count then starts the closing routine. The two completion flags keep the end
 * of a cut-scene from being handled twice.
 */
#include "missions/story/BankRobbery.h"

#include "engine/anim/PlayableDirector.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"
#include "shell/LevelsManager.h"

using namespace engine;

namespace {

void ShowCamera(bool on) {
  if (MissionManager::instance && MissionManager::instance->thirdPersonCamera)
    MissionManager::instance->thirdPersonCamera->gameObject().SetActive(on);
}

void ShowCutSceneObjects(bool on) {
  if (MissionManager::instance) MissionManager::instance->HideAndShowCutSceneStartObjects(on);
}

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Flying is tested first, so a hero in the air goes through DisableFlying and never through the
// vehicle exit, even if EnterCarBool is set.
void StopHeroForMission() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  auto ui = RQ_HeroUIManager::instance;
  if (story::HeroFlying()) {
    if (MissionManager::instance) MissionManager::instance->DisableFlying();
  } else if (ui && ui->EnterCarBool) {
    // Only while he drives: the last car stays remembered after he got out, and leaving it
    // again would put a hero on foot beside it and remove it.
    ui->ExitCurrentVehicle();
  } else {
    kit::vin::SetAxis("Horizontal", 0);
    kit::vin::SetAxis("Vertical", 0);
  }
}

void BankRobbery::Reflect(TypeBuilder<BankRobbery>& t) {
  t.Op("StartMission", &BankRobbery::StartMission)
      .Op("PlayerIsNearBank", &BankRobbery::PlayerIsNearBank)
      .Op("StartFight", &BankRobbery::StartFight)
      .Op("UpdateDeadSuspectCount", &BankRobbery::UpdateDeadSuspectCount)
      .Op("StartFadeEffect", &BankRobbery::StartFadeEffect);
}

void BankRobbery::Start() {
  auto manager = MissionManager::instance;
  if (manager) Show(manager->bankBuilding, false);
  // The player held by LevelsManager wins; the manager's own reference is only the fallback when
  // that one is missing.
  if (LevelsManager::Instance && LevelsManager::Instance->playerTrans)
    playerTrans = LevelsManager::Instance->playerTrans;
  else if (manager)
    playerTrans = manager->playerTrans;
  if (manager) {
    manager->DoMissionStart();
    manager->HideAndShowCutSceneStartObjects(false);
  }
}

void BankRobbery::Update() {
  if (!isFirstCutScenIsComplete) {
    if (firstCutScene && firstCutScene->time() >= firstCutScene->duration()) {
      isFirstCutScenIsComplete = true;
      ShowBriefing();
    }
    // Returns even in the frame the intro ends, so the second cut-scene is looked at from the next
    // frame at the earliest.
    return;
  }
  // PlayerIsNearBank switches this director's object on, so the active test keeps its clock from
  // being judged before the hero has arrived.
  if (!isSecondCutScenIsComplete && secondCutScene && secondCutScene->gameObject().activeInHierarchy() &&
      secondCutScene->time() >= secondCutScene->duration()) {
    isSecondCutScenIsComplete = true;
    ShowCutSceneObjects(true);
    StartFight();
    // StartFight has already switched realFighter on. The count test keeps Child(0) from being
    // asked of an empty group.
    if (MissionManager::instance && realFighter && realFighter->transform().childCount() > 0)
      MissionManager::instance->FacePlayerAndCamera(realFighter->transform().Child(0).get());
  }
}

void BankRobbery::ShowBriefing() {
  auto manager = MissionManager::instance;
  // Only the point's transform is needed here; StartMission is what switches the object on.
  if (manager && playerDetectionPointNearBank)
    manager->FacePlayerAndCamera(&playerDetectionPointNearBank->transform());
  ShowCutSceneObjects(true);
  story::EndCutScene(firstCutScene);
  if (auto ui = MissionUiManager::instance) {
    ui->AddListenerOnStartMissionButton([this] { StartMission(); }, this);
    ShowCamera(true);
    ui->ShowMissionStartPanel(levelsStartInstruction);
  }
}

void BankRobbery::StartMission() {
  if (MissionUiManager::instance) MissionUiManager::instance->HideMissionStartPanel();
  Show(playerDetectionPointNearBank, true);
  // Stays null when no detection point is set. The arrow then gets an empty Ref and the path a
  // null target, which is also how PlayerIsNearBank clears them.
  Transform* point = playerDetectionPointNearBank ? &playerDetectionPointNearBank->transform() : nullptr;
  if (auto arrow = PlayerNavigation::instance) {
    arrow->target = point ? Ref<Transform>(*point) : Ref<Transform>();
    arrow->gameObject().SetActive(true);
  }
  if (PathMaker::instance) PathMaker::instance->SetTarget(point, false);
  // Nothing in this class measures the way to the bank: the arrival step is handed over as an
  // action, and the mission waits until it is run.
  if (MissionManager::instance) MissionManager::instance->SetAction([this] { PlayerIsNearBank(); });
}

void BankRobbery::PlayerIsNearBank() {
  auto manager = MissionManager::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins) Show(skins->PlayerGunsButton, true);
  if (manager) manager->ShowHealthBar(true);
  // Comes before SetPlayerTransform, so the hero is out of the air or the car by the time he is
  // put on his spot.
  StopHeroForMission();
  Show(playerDetectionPointNearBank, false);
  ShowCamera(false);
  if (secondCutScene) secondCutScene->gameObject().SetActive(true);
  ShowCutSceneObjects(false);
  // The point was hidden a few lines up, but an inactive object keeps its transform, so it still
  // gives the hero's position.
  if (manager && playerDetectionPointNearBank) manager->SetPlayerTransform(&playerDetectionPointNearBank->transform());
  if (PlayerNavigation::instance) PlayerNavigation::instance->target.reset();
  if (PathMaker::instance) PathMaker::instance->SetTarget(nullptr, false);
}

// Brings back the camera and scene objects that PlayerIsNearBank hid. It is also registered in
// Reflect, so it restores them itself instead of relying on Update having done so.
void BankRobbery::StartFight() {
  isFightStart = true;
  Show(realFighter, true);
  ShowCamera(true);
  ShowCutSceneObjects(true);
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) Show(skins->PlayerShootingButtons, false);
}

void BankRobbery::UpdateDeadSuspectCount() {
  ++deadCount;
  // Equality makes this fire once. With suspectCount 2 the second death starts the routine, while
  // a third report makes deadCount 3 and starts nothing.
  if (deadCount == suspectCount) StartRoutine(MissionIsComplete());
}

Routine BankRobbery::MissionIsComplete() {
  co_await WaitForSeconds{missionCompeteDelay};
  // Looked up after the wait, because the manager present at the last kill may be gone when the
  // delay is over.
  auto manager = MissionManager::instance;
  if (manager) {
    // Undoes the hiding done in Start.
    Show(manager->bankBuilding, true);
    manager->ShowHealthBar(false);
  }
  if (MissionUiManager::instance) MissionUiManager::instance->ShowCompletePanel();
  if (manager) manager->DoMissionCompleteOrfailed(false);
}

void BankRobbery::StartFadeEffect() {
  if (MissionManager::instance) MissionManager::instance->StartFastFade();
}

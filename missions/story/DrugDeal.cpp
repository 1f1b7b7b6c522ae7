/*
 * Runs a mission whose intro can play out or be skipped; both ways meet in ShowBriefing, and
 * briefed_ lets only the first through. The start button then leads to StartMission, and the
 * action given to MissionManager leads to PlayerIsAtTarget, which places the hero and switches the
 * enemies on. OndeadEnemy counts them down to the closing routine.
 */
#include "missions/story/DrugDeal.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/BankRobbery.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"

using namespace engine;

void DrugDeal::Reflect(TypeBuilder<DrugDeal>& t) {
  t.Op("SkipCutScene", &DrugDeal::SkipCutScene)
      .Op("StartMission", &DrugDeal::StartMission)
      .Op("PlayerIsAtTarget", &DrugDeal::PlayerIsAtTarget);
}

void DrugDeal::Start() {
  auto manager = MissionManager::instance;
  if (manager) {
    player = manager->playerTrans;
    manager->DoMissionStart();
    manager->HideAndShowCutSceneStartObjects(false);
  }
  if (auto ui = MissionUiManager::instance) {
    ui->ShowCutSceneSkipPanel();
    ui->AddListenerOnSkipCutScene([this] { SkipCutScene(); }, this);
  }
}

void DrugDeal::Update() {
  if (briefed_ || !firstCutScene) return;
  // The director holds its time exactly on the duration at the end.
  if (firstCutScene->time() == firstCutScene->duration()) ShowBriefing();
}

void DrugDeal::SkipCutScene() {
  // A skip that arrives after the intro has ended by itself does nothing, and isCutSceneSkip stays
  // false.
  if (briefed_) return;
  isCutSceneSkip = true;
  ShowBriefing();
}

void DrugDeal::ShowBriefing() {
  briefed_ = true;
  auto manager = MissionManager::instance;
  if (manager && detectionPointTrans) manager->FacePlayerAndCamera(detectionPointTrans.get());
  if (firstCutScene) {
    // Jumps to the last frame and applies it, so a skipped scene leaves its objects posed as a
    // fully played one does. This has to happen before EndCutScene closes the scene.
    firstCutScene->SetTime(firstCutScene->duration());
    firstCutScene->Evaluate();
  }
  story::EndCutScene(firstCutScene);
  if (manager) {
    manager->HideAndShowCutSceneStartObjects(true);
    if (manager->thirdPersonCamera) manager->thirdPersonCamera->gameObject().SetActive(true);
  }
  if (auto ui = MissionUiManager::instance) {
    ui->HideCutSceneSkipPanel();
    ui->AddListenerOnStartMissionButton([this] { StartMission(); }, this);
    ui->ShowMissionStartPanel(missionStartInstruction);
  }
}

void DrugDeal::StartMission() {
  if (auto ui = MissionUiManager::instance) {
    ui->HideMissionStartPanel();
    ui->HideCutSceneSkipPanel();
  }
  if (detectionPointTrans) detectionPointTrans->gameObject().SetActive(true);
  if (auto arrow = PlayerNavigation::instance) {
    arrow->target = detectionPointTrans;
    arrow->gameObject().SetActive(true);
  }
  if (PathMaker::instance) PathMaker::instance->SetTarget(detectionPointTrans.get(), true);
  // Arrival is not tested in this class; the mission waits here until the stored action is run.
  if (MissionManager::instance) MissionManager::instance->SetAction([this] { PlayerIsAtTarget(); });
}

void DrugDeal::PlayerIsAtTarget() {
  auto manager = MissionManager::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (manager) {
    manager->ShowHealthBar(true);
    // Forces do not move a kinematic body, so the hero is not pushed about while he is stopped and
    // placed below.
    if (manager->playerRb) manager->playerRb->SetIsKinematic(true);
    manager->StartFade();
  }
  // Shared with the bank mission. It runs before the hero is placed, so he has left the air or his
  // car by then.
  StopHeroForMission();
  // The hero is put on a spot of his own, not on the detection point that led him here.
  if (manager && playerPosNeartarget) manager->SetPlayerTransform(playerPosNeartarget.get());
  if (detectionPointTrans) detectionPointTrans->gameObject().SetActive(false);
  if (fightingSoliders) fightingSoliders->SetActive(true);
  if (firstCutScene) {
    firstCutScene->Pause();
    firstCutScene->gameObject().SetActive(false);
  }
  if (skins && skins->PlayerShootingButtons) skins->PlayerShootingButtons->SetActive(false);
  if (PlayerNavigation::instance) PlayerNavigation::instance->target.reset();
  if (PathMaker::instance) PathMaker::instance->SetTarget(nullptr, true);
}

void DrugDeal::OndeadEnemy(GameObject* enemy) {
  if (!enemy || !enemy->activeSelf()) return;  // a second death event of one enemy
  // Switching the enemy off is also the record that it has been counted, as the test above relies
  // on it. An enemy already inactive when its death is reported is not counted.
  enemy->SetActive(false);
  ++deadEnemy;
  // Equality starts the routine once, at the last enemy; a higher count would not start it again.
  if (deadEnemy == totalEnemy) StartRoutine(MissionIsComplete());
}

Routine DrugDeal::MissionIsComplete() {
  co_await WaitForSeconds{missionCompeteDelay};
  // The instances are fetched after the delay, so none is held across the wait.
  if (auto manager = MissionManager::instance) manager->ShowHealthBar(false);
  if (MissionUiManager::instance) MissionUiManager::instance->ShowCompletePanel();
  if (MissionManager::instance) MissionManager::instance->DoMissionCompleteOrfailed(false);
}

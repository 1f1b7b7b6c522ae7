/*
 * Drives a chase from the intro to the closing cut-scene, with one-shot flags that let each stage
 * pass once. Update ends the intro and opens the briefing, StartMission guides the hero to the
 * spawned vehicle, and once he is in it Update turns the arrow and route to aiCar.
 * DetectPlayerChaseMission calls CarIsChased when the health is used up. That starts the closing
 * cut-scene, and Update calls MissionIsComplete when it ends.
 */
#include "missions/story/ChaseCar.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"
#include "vehicles/game/VehicleSpawner.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

// A missing director counts as ended, so a mission without an intro goes to its briefing in the
// first Update.
bool Ended(const Ref<engine::PlayableDirector>& d) { return !d || d->time() >= d->duration(); }

}  // namespace

void ChaseCar::Reflect(engine::TypeBuilder<ChaseCar>& t) {
  t.Op("StartMission", &ChaseCar::StartMission)
      .Op("CloseInstructionPanel", &ChaseCar::CloseInstructionPanel)
      .Op("CarIsChased", &ChaseCar::CarIsChased)
      .Op("MissionIsComplete", &ChaseCar::MissionIsComplete)
      .Op("HideIntructionPanel", &ChaseCar::HideIntructionPanel)
      .Op("StartFadeInOutEffect", &ChaseCar::StartFadeInOutEffect);
}

void ChaseCar::Start() {
  auto manager = MissionManager::instance;
  if (manager) {
    player = manager->playerTrans;
    manager->DoMissionStart();
    manager->HideAndShowCutSceneStartObjects(false);
  }
  story::Show(aiCar, false);
}

void ChaseCar::Update() {
  auto manager = MissionManager::instance;
  if (!isCutSceneComplete) {
    if (Ended(firstCutScene)) {
      isCutSceneComplete = true;
      if (auto ui = MissionUiManager::instance) {
        // The callback carries a Ref to the mission and tests it at the click instead of relying
        // on a raw this.
        ui->AddListenerOnStartMissionButton([self = Ref<ChaseCar>(*this)] {
          if (self) self->StartMission();
        });
      }
      if (manager) manager->HideAndShowCutSceneStartObjects(true);
      story::EndCutScene(firstCutScene);
      story::ThirdPersonCamera(true);
      if (auto ui = MissionUiManager::instance) ui->ShowMissionStartPanel(missionStartInstruction);
    }
    return;
  }
  // CarIsChased switches this object on, so until then the closing scene is not judged, whatever
  // its clock says.
  if (lastCutScene && lastCutScene->gameObject().activeSelf() && !isLastCutSceneComplete) {
    if (Ended(lastCutScene)) {
      isLastCutSceneComplete = true;
      MissionIsComplete();
    } else {
      // Repeated on each frame of the closing scene, so a camera that other code switches on
      // meanwhile goes off again at the next Update.
      story::ThirdPersonCamera(false);
    }
  }
  // The hero's object going inactive is taken as the sign that he is in a vehicle. The flag lets
  // the switch of target happen once, so getting out and in again does not repeat it.
  if (!isPlayerEnterInVehicle && player && !player->gameObject().activeInHierarchy()) {
    isPlayerEnterInVehicle = true;
    Transform* target = aiCar ? &aiCar->transform() : nullptr;
    story::ArrowAt(target, true);
    story::RouteTo(target, true);
    if (auto skins = RQ_HeroPlayerSkinsHandler::Instance)
      for (const auto& b : {skins->BoatExitButton, skins->CrocodileExitButton, skins->MotorCycleExitButton,
                            skins->HelicopterExitButton})
        story::Show(b, false);
  }
}

void ChaseCar::StartMission() {
  auto ui = MissionUiManager::instance;
  if (ui) ui->HideMissionStartPanel();
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->SelectMobileCars(kMobileCar);
  // Read after SelectMobileCars, so the route and arrow lead to the vehicle that is current once
  // the selection has been made.
  if (VehicleSpawner::Instance && VehicleSpawner::Instance->currSpawnVehicle) {
    Transform& car = VehicleSpawner::Instance->currSpawnVehicle->transform();
    story::RouteTo(&car, true);
    story::ArrowAt(&car, true);
  }
  if (!ui) return;
  ui->ShowHealthBar(kHealthTitle);
  ui->ShowMissionInstructionPanel(kCarInstruction);
  // The OK button is what brings the thief's car into play, since CloseInstructionPanel switches
  // aiCar on.
  ui->AddListenerOnOkBtn([self = Ref<ChaseCar>(*this)] {
    if (self) self->CloseInstructionPanel();
  });
}

void ChaseCar::CloseInstructionPanel() {
  story::Show(aiCar, true);
  if (auto ui = MissionUiManager::instance) ui->HideMissionInstructionPanel();
}

void ChaseCar::CarIsChased() {
  // Every contact after the last hit reports again; the thief is caught once.
  if (chased_) return;
  chased_ = true;
  // Hidden, not destroyed: the closing scene plays first, and MissionIsComplete destroys the car
  // afterwards.
  story::Show(aiCar, false);
  if (auto ui = MissionUiManager::instance) ui->HideHealthBar();
  if (lastCutScene) {
    lastCutScene->gameObject().SetActive(true);
    // Rewinds before playing. Update compares this clock with the duration, so a director left at
    // its end would count as finished at once.
    lastCutScene->SetTime(0);
    lastCutScene->Play();
  }
  if (firstCutScene) firstCutScene->gameObject().SetActive(false);
  auto manager = MissionManager::instance;
  if (manager) {
    manager->HideAndShowCutSceneStartObjects(false);
    manager->DoMissionStart();
  }
  story::ZeroAxes();
  // Only a hero at the wheel leaves a car: a stale last car must not be taken from under nobody.
  auto heroUi = RQ_HeroUIManager::instance;
  if (heroUi && heroUi->EnterCarBool) {
    heroUi->ExitCurrentVehicle();
    if (heroUi->CPC_Camera) heroUi->CPC_Camera->gameObject().SetActive(false);
  }
  // Placed after the vehicle exit, so the camera ends up off even if leaving the car switches it
  // on.
  story::ThirdPersonCamera(false);
  story::ArrowAt(nullptr, false);
  story::ClearRoute();
}

void ChaseCar::MissionIsComplete() {
  if (aiCar) engine::Destroy(aiCar.get());
  // With the reference cleared, a second call skips the Destroy, and Update sees no target for its
  // arrow.
  aiCar.reset();
  auto manager = MissionManager::instance;
  if (auto ui = MissionUiManager::instance) ui->ShowCompletePanel();
  StartFadeInOutEffect();
  if (manager) {
    manager->HideAndShowCutSceneStartObjects(true);
    manager->DoMissionCompleteOrfailed(false);
  }
  if (lastCutScene) lastCutScene->gameObject().SetActive(false);
  // The scene objects are back on before the hero is moved to dummyPlayer, and his camera returns
  // last.
  if (manager) manager->SetPlayerTransform(dummyPlayer.get());
  story::ThirdPersonCamera(true);
}

// Hides the panel only. Unlike CloseInstructionPanel, it does not bring in the thief's car.
void ChaseCar::HideIntructionPanel() {
  if (auto ui = MissionUiManager::instance) ui->HideMissionInstructionPanel();
}

void ChaseCar::StartFadeInOutEffect() { story::FastFade(); }

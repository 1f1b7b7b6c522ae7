/*
 * Runs the rescue as a chain of callbacks in which each stage installs the trigger for the next.
 * Start hooks the pick-up and the skip button, and the intro's end or a skip leads to the
 * briefing, whose button starts the search. Reaching the girl runs a routine that seats her in the
 * hero's arms and swaps the mission manager's action from pick-up to drop. The drop starts the
 * closing cut-scene, which Update polls until it can complete the mission. Three flags,
 * isCutSceneSkip, picked_ and isCheckSecondCutScene, keep the stages from running twice or out of
 * turn.
 */
#include "missions/story/SkyWheelMission.h"

#include "abilities/air/qvSoftFlying.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "hero/IKHandler.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"
#include "shell/ui/AutoType.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

// The value stays on the UI's typing component after the call, so the briefing sets 0.05 and
// StartMission puts it back to 0.
void LetterPause(float seconds) {
  auto ui = MissionUiManager::instance;
  if (ui && ui->missionStartInstructionAuto) ui->missionStartInstructionAuto->letterPause = seconds;
}

void Joystick(bool on) {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) story::Show(skins->PlayerJoystick, on);
}

// Despite the field's name, this mission turns the flag on at the pick-up and off at the drop, or
// in OnDestroy if the mission goes in between.
void HandsOnGirl(bool on) {
  if (IKHandler::instance) IKHandler::instance->isFlying = on;
}

}  // namespace

void SkyWheelMission::Reflect(engine::TypeBuilder<SkyWheelMission>& t) {
  t.Op("ShowMissionStartPanel", &SkyWheelMission::ShowMissionStartPanel)
      .Op("StartMission", &SkyWheelMission::StartMission)
      .Op("StartPlaceGirlCoro", &SkyWheelMission::StartPlaceGirlCoro)
      .Op("OkInstructionButton", &SkyWheelMission::OkInstructionButton)
      .Op("PlacedGirlFinalPoint", &SkyWheelMission::PlacedGirlFinalPoint)
      .Op("MissionIsComplete", &SkyWheelMission::MissionIsComplete);
}

void SkyWheelMission::Start() {
  auto manager = MissionManager::instance;
  if (manager) {
    manager->DoMissionStart();
    story::Show(manager->ferrisWheel, false);
    player = manager->playerTrans;
  }
  auto ui = MissionUiManager::instance;
  if (ui) ui->ShowCutSceneSkipPanel();
  // The manager holds one action for the mission's current goal: the pick-up here, the drop once
  // the girl is carried, nothing after that. The lambda tests its Ref first because the manager
  // can still hold it when the mission is gone.
  if (manager)
    manager->SetAction([self = Ref<SkyWheelMission>(*this)] {
      if (self) self->StartPlaceGirlCoro();
    });
  if (ui)
    ui->AddListenerOnSkipCutScene([self = Ref<SkyWheelMission>(*this)] {
      if (self) self->ShowMissionStartPanel();
    });
}

void SkyWheelMission::Update() {
  // A missing intro counts as finished, so the briefing then opens on the first Update instead of
  // never.
  if (!isCutSceneSkip && (!playableDirector || playableDirector->time() >= playableDirector->duration()))
    ShowMissionStartPanel();
  if (isCheckSecondCutScene && IsSecondCutSceneCompleted()) MissionIsComplete();
}

// Removed by a cancel, the wheel comes back and the carried girl lets go of the hero.
void SkyWheelMission::OnDestroy() {
  if (auto manager = MissionManager::instance) story::Show(manager->ferrisWheel, true);
  // Once isCheckSecondCutScene is set, PlacedGirlFinalPoint has already cleared the hands, so only
  // a mission removed mid-carry needs this.
  if (picked_ && !isCheckSecondCutScene) HandsOnGirl(false);
}

void SkyWheelMission::ShowMissionStartPanel() {
  // Both the skip button and Update lead here. Whichever comes first sets the flag, and the later
  // call returns before it can replay the voice or reopen the panel.
  if (isCutSceneSkip) return;
  isCutSceneSkip = true;
  LetterPause(kBriefingLetterPause);
  if (startInstructionAS) startInstructionAS->Play();
  // On a skip this jumps the intro to its end; when Update got here by time, the intro is already
  // there.
  if (playableDirector) playableDirector->SetTime(playableDirector->duration());
  auto ui = MissionUiManager::instance;
  auto manager = MissionManager::instance;
  if (ui) ui->HideCutSceneSkipPanel();
  story::ThirdPersonCamera(true);
  if (manager) manager->HideAndShowCutSceneStartObjects(true);
  if (ui)
    ui->AddListenerOnStartMissionButton([self = Ref<SkyWheelMission>(*this)] {
      if (self) self->StartMission();
    });
  if (manager && girlPsObj) manager->FacePlayerAndCamera(&girlPsObj->transform());
  if (ui) ui->ShowMissionStartPanel(levelsStartInstruction);
}

// Leaves the briefing and points the arrow and a straight route line at the girl. The pick-up
// action was already installed in Start, so nothing more has to be hooked here.
void SkyWheelMission::StartMission() {
  LetterPause(0);
  if (auto ui = MissionUiManager::instance) ui->HideMissionStartPanel();
  story::ArrowAt(stuckGirlTrans.get(), true);
  story::ArrowInAir();
  story::Show(girlPsObj, true);
  story::RouteTo(stuckGirlTrans.get(), false);
}

void SkyWheelMission::StartPlaceGirlCoro() {
  // picked_ is not reset, so a repeated arrival at the girl cannot start a second pick-up routine
  // beside the first.
  if (picked_) return;
  picked_ = true;
  StartRoutine(PlacedGirlInHands());
}

// Works in two halves split by a one-frame wait: first the girl is attached and the fade started,
// then the hero is posed and the drop instruction shown. The joystick stays hidden across both
// halves, so he is not steered while he is being placed.
engine::Routine SkyWheelMission::PlacedGirlInHands() {
  auto manager = MissionManager::instance;
  Joystick(false);
  if (stuckGirlTrans && manager && manager->PickedParent) {
    // The parent must be set before the pose, because the position, rotation and scale copied
    // below are local and only mean the right thing relative to PickedParent.
    stuckGirlTrans->SetParent(manager->PickedParent.get(), true);
    if (girlTransformDeatils) {
      stuckGirlTrans->SetLocalPosition(girlTransformDeatils->localPosition());
      stuckGirlTrans->SetLocalRotation(girlTransformDeatils->localRotation());
      stuckGirlTrans->SetLocalScale(girlTransformDeatils->localScale());
    }
  }
  if (stuckGirlAnimator) stuckGirlAnimator->SetTrigger(kInHands);
  story::Show(girlPsObj, false);
  story::Show(girlPoint, false);
  story::SlowFade();
  HandsOnGirl(true);
  co_await engine::NextFrame{};

  // Fetched again because the routine was suspended for a frame, and the manager seen before the
  // wait may be gone.
  manager = MissionManager::instance;
  story::ZeroAxes();
  if (manager) {
    // The hero is held still, kinematic and without his animator, until OkInstructionButton undoes
    // both; closing the instruction panel is what releases him.
    if (manager->playerRb) manager->playerRb->SetIsKinematic(true);
    if (manager->playerAnimator) manager->playerAnimator->SetEnabled(false);
    // Flight is switched off only around the move, so it is not enabled while his position and
    // scale are overwritten.
    if (manager->qvSoftFlying) manager->qvSoftFlying->SetEnabled(false);
    if (player && playerPosAfterGirlPick) {
      player->SetLocalPosition(playerPosAfterGirlPick->localPosition());
      player->SetLocalScale(playerPosAfterGirlPick->localScale());
    }
    if (manager->qvSoftFlying) manager->qvSoftFlying->SetEnabled(true);
  }
  if (auto ui = MissionUiManager::instance) {
    ui->AddListenerOnOkBtn([self = Ref<SkyWheelMission>(*this)] {
      if (self) self->OkInstructionButton();
    });
    ui->ShowMissionInstructionPanel(kDropInstruction);
  }
  Joystick(true);
  // Until this line the manager still holds the pick-up action, which picked_ turns into a no-op.
  // From here the next trigger counts as the drop.
  if (manager)
    manager->SetAction([self = Ref<SkyWheelMission>(*this)] {
      if (self) self->PlacedGirlFinalPoint();
    });
  story::ClearRoute();
}

void SkyWheelMission::OkInstructionButton() {
  auto manager = MissionManager::instance;
  if (auto ui = MissionUiManager::instance) ui->HideMissionInstructionPanel();
  if (manager) {
    if (manager->playerRb) manager->playerRb->SetIsKinematic(false);
    if (manager->playerAnimator) manager->playerAnimator->SetEnabled(true);
  }
  // The drop point is switched on only when the player confirms the instruction, at the same time
  // as the route and the arrow turn to it.
  if (finalDropPoint) finalDropPoint->gameObject().SetActive(true);
  story::RouteTo(finalDropPoint.get(), false);
  story::ArrowAt(finalDropPoint.get(), true);
}

void SkyWheelMission::PlacedGirlFinalPoint() {
  auto manager = MissionManager::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  // Flight is ended through the manager; on foot only the axes are cleared, so that leftover
  // joystick input does not carry him on during the cut-scene.
  if (manager && skins && skins->Flying)
    manager->DisableFlying();
  else
    story::ZeroAxes();
  if (finalDropPoint) finalDropPoint->gameObject().SetActive(false);
  story::ThirdPersonCamera(false);
  if (secondCutScene) {
    secondCutScene->gameObject().SetActive(true);
    secondCutScene->SetTime(0);
    secondCutScene->Play();
  }
  if (manager) {
    manager->HideAndShowCutSceneStartObjects(false);
    // With the action cleared, another arrival cannot run the drop again and restart the
    // cut-scene.
    manager->SetAction(nullptr);
  }
  HandsOnGirl(false);
  if (stuckGirlTrans) {
    stuckGirlTrans->gameObject().SetActive(false);
    // Takes her off the hero's PickedParent and back under the mission object; otherwise she would
    // remain a hidden child of the hero's rig.
    stuckGirlTrans->SetParent(&transform(), true);
  }
  // Set after the cut-scene is rewound to 0, so Update does not compare a stale time with the
  // duration and finish the mission at once.
  isCheckSecondCutScene = true;
  story::ClearRoute();
  story::ArrowAt(nullptr, false);
}

// A missing cut-scene counts as completed, so the mission can still end. With a duration of 8, a
// time of 7.9 gives false and 8 gives true.
bool SkyWheelMission::IsSecondCutSceneCompleted() const {
  return !secondCutScene || secondCutScene->time() >= secondCutScene->duration();
}

void SkyWheelMission::MissionIsComplete() {
  auto manager = MissionManager::instance;
  if (auto ui = MissionUiManager::instance) ui->ShowCompletePanel();
  if (manager) manager->HideAndShowCutSceneStartObjects(true);
  // Stops Update from completing the mission again on the next frame, since the cut-scene's time
  // still satisfies the test.
  isCheckSecondCutScene = false;
  if (manager) story::Show(manager->ferrisWheel, true);
  story::ThirdPersonCamera(true);
  // Like every other mission: what the mission hid comes back and the health bar goes.
  if (manager) manager->DoMissionCompleteOrfailed(false);
}

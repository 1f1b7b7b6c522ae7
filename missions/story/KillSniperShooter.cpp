/*
 * Plays one sniper mission from its cut-scene to a win or a loss. Update polls three stages held
 * in plain fields: the cut-scene's time until isCutSceneSkip is set, the countdown while
 * IsStartMission is set and isStopTimer is not, and the bullet once its object is active. Arrival
 * at the roof comes through the step handed to MissionManager::SetAction, and the win through
 * MissionIsComplete. The timer running out starts the bullet, and the loss is settled when the
 * bullet ends its path. failed_ and succeeded_ keep an outcome from being settled twice.
 */
#include "missions/story/KillSniperShooter.h"

#include <cstdio>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/hud/Marker.h"
#include "kits/spline/Animate.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

std::string TwoDecimals(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
  return text;
}

void SetTimerText(float seconds) {
  auto ui = MissionUiManager::instance;
  if (ui && ui->timerText) ui->timerText->text = TwoDecimals(seconds);
}

}  // namespace

void KillSniperShooter::Reflect(engine::TypeBuilder<KillSniperShooter>& t) {
  t.Op("ShowMissionStartPanel", &KillSniperShooter::ShowMissionStartPanel)
      .Op("StartMission", &KillSniperShooter::StartMission)
      .Op("PlayerNearKiller", &KillSniperShooter::PlayerNearKiller)
      .Op("ShooterKillThePerson", &KillSniperShooter::ShooterKillThePerson)
      .Op("MissionIsComplete", &KillSniperShooter::MissionIsComplete)
      .Op("Gun1", &KillSniperShooter::Gun1)
      .Op("Gun2", &KillSniperShooter::Gun2)
      .Op("Gun3", &KillSniperShooter::Gun3)
      .Op("Gun4", &KillSniperShooter::Gun4)
      .Op("Gun5", &KillSniperShooter::Gun5)
      .Op("Fun1", &KillSniperShooter::Fun1)
      .Op("Fun2", &KillSniperShooter::Fun2)
      .Op("Fun3", &KillSniperShooter::Fun3);
}

void KillSniperShooter::Start() {
  auto manager = MissionManager::instance;
  if (manager) {
    manager->DoMissionStart();
    story::Show(manager->ferrisWheel, false);
    player = manager->playerTrans;
  }
  if (auto ui = MissionUiManager::instance) {
    ui->ShowCutSceneSkipPanel();
    // The listener stays on a button of the UI manager, which can outlive this mission, so it
    // holds a Ref and tests it at each press.
    ui->AddListenerOnSkipCutScene([self = Ref<KillSniperShooter>(*this)] {
      if (self) self->ShowMissionStartPanel();
    });
  }
  story::Show(killerForFighting, false);
}

void KillSniperShooter::Update() {
  // Without a cut-scene object the first frame goes straight to the briefing. The flag set there
  // stops this test from showing it again.
  if (!isCutSceneSkip && (!firstCutScene || firstCutScene->time() >= firstCutScene->duration()))
    ShowMissionStartPanel();
  if (IsStartMission && !isStopTimer) TimerStep();
  if (bullet && bullet->activeSelf()) BulletStep();
}

// A cancelled mission is removed with the wheel still hidden.
void KillSniperShooter::OnDestroy() { ShowFerrisWheel(); }

void KillSniperShooter::ShowFerrisWheel() {
  if (auto manager = MissionManager::instance) story::Show(manager->ferrisWheel, true);
}

void KillSniperShooter::ShowMissionStartPanel() {
  // The skip button and the end of the cut-scene both lead here; the first to come does the work.
  if (isCutSceneSkip) return;
  auto manager = MissionManager::instance;
  if (manager && targetNearTrigger) manager->FacePlayerAndCamera(&targetNearTrigger->transform());
  if (firstCutScene) firstCutScene->SetTime(firstCutScene->duration());
  story::EndCutScene(firstCutScene);
  isCutSceneSkip = true;
  auto ui = MissionUiManager::instance;
  if (ui) ui->HideCutSceneSkipPanel();
  if (manager) manager->HideAndShowCutSceneStartObjects(true);
  if (ui)
    ui->AddListenerOnStartMissionButton([self = Ref<KillSniperShooter>(*this)] {
      if (self) self->StartMission();
    });
  story::ThirdPersonCamera(true);
  // Comes after the cut-scene objects are back: bringing them back switches the cancel button on,
  // and this panel switches it off until the briefing is closed.
  if (ui) ui->ShowMissionStartPanel(levelsStartInstruction);
}

void KillSniperShooter::StartMission() {
  story::Show(showPanels, true);
  story::Show(killerForFighting, true);
  story::Show(killerForCutScene, false);
  auto ui = MissionUiManager::instance;
  if (ui) {
    // The start button's default listener, which hid this panel, was replaced by the one that
    // calls StartMission, so the panel is hidden here.
    ui->HideMissionStartPanel();
    ui->ShowTimerPanel();
  }
  IsStartMission = true;
  Transform* point = targetNearTrigger ? &targetNearTrigger->transform() : nullptr;
  story::ArrowInAir();
  story::ArrowAt(point, true);
  story::Show(targetNearTrigger, true);
  story::RouteTo(point, false);
  // The manager keeps this step after running it, so PlayerNearKiller has to turn away repeated
  // entries itself.
  if (auto manager = MissionManager::instance)
    manager->SetAction([self = Ref<KillSniperShooter>(*this)] {
      if (self) self->PlayerNearKiller();
    });
}

void KillSniperShooter::TimerStep() {
  story::Show(showPanels, false);
  missionDuration -= engine::Time::deltaTime();
  SetTimerText(missionDuration);
  if (missionDuration > 0) return;
  // With 0.01 s left and a frame of 0.03 s the value falls to -0.02; it is set to 0 and the text
  // written again, so the clock ends on 0.00.
  missionDuration = 0;
  isStopTimer = true;
  SetTimerText(missionDuration);
  ShooterKillThePerson();
}

void KillSniperShooter::ShooterKillThePerson() {
  for (const auto& spline : vehiclesSplines)
    if (spline) spline->elapsedTime(spline->duration);
  // Activating the bullet is what makes Update run BulletStep, in the same frame when the timer
  // led here.
  story::Show(bullet, true);
  if (auto manager = MissionManager::instance) manager->HideAndShowCutSceneStartObjects(false);
  story::ThirdPersonCamera(false);
}

void KillSniperShooter::BulletStep() {
  auto manager = MissionManager::instance;
  // Switches the cancel button on too, on every frame of the flight. Once failed_ is set this
  // stops, so the button hidden below stays hidden.
  if (!failed_ && manager) manager->HideAndShowCutSceneStartObjects(true);
  if (failed_ || !bulletSplineAnimate || bulletSplineAnimate->elapsedTime() < bulletSplineAnimate->duration) return;
  // The victim is hit once: the failure runs once and nothing of the mission stays live.
  failed_ = true;
  if (auto ui = MissionUiManager::instance) {
    ui->ShowFailedPanel();
    ui->HideTimerPanel();
    ui->MissionCancelButton(false);  // nothing left to cancel
  }
  story::Show(targetNearTrigger, false);
  if (killerNavigation) killerNavigation->gameObject().SetActive(false);
  if (manager) {
    manager->SetAction(nullptr);
    manager->DoMissionCompleteOrfailed(false);
  }
  story::ArrowAt(nullptr, false);
  story::ClearRoute();
  ShowFerrisWheel();
}

void KillSniperShooter::PlayerNearKiller() {
  // isStopTimer is set by the first arrival, by the timer running out and by the win, so after any
  // of these the fight is not set up again.
  if (failed_ || isStopTimer) return;
  auto manager = MissionManager::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  story::Show(showPanels, true);
  if (manager) manager->ShowHealthBar(true);
  story::Show(targetNearTrigger, false);
  if (killerRb) killerRb->SetIsKinematic(false);
  isStopTimer = true;
  if (auto ui = MissionUiManager::instance) ui->HideTimerPanel();
  story::ZeroAxes();
  if (manager && story::HeroFlying()) manager->DisableFlying();
  if (manager) manager->SetPlayerTransform(playerPosNearKiller.get());
  if (skins) {
    story::Show(skins->FlyButton, false);
    story::Show(skins->JumpButton, false);
    skins->SetFlyingButton(false);
    story::Show(skins->PlayerShootingButtons, false);
  }
  story::ArrowAt(nullptr, false);
  story::ClearRoute();
  story::Show(collidersParent, true);
  // Must follow the move to the fighting spot, because the direction is worked out from where the
  // hero stands now.
  if (manager && killerForFighting) manager->FacePlayerAndCamera(&killerForFighting->transform());
}

void KillSniperShooter::MissionIsComplete() {
  // A death reported after the loss changes nothing, and a second report after the win does not
  // start Success again.
  if (failed_ || succeeded_) return;
  succeeded_ = true;
  // He can die before anyone reached his roof (shot from below): the clock stops with him, or
  // it would run out and fire his shot over the complete panel.
  isStopTimer = true;
  story::Show(targetNearTrigger, false);
  if (auto manager = MissionManager::instance) manager->SetAction(nullptr);
  StartRoutine(Success());
  if (killerNavigation) killerNavigation->gameObject().SetActive(false);
}

engine::Routine KillSniperShooter::Success() {
  auto manager = MissionManager::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (manager) manager->ShowHealthBar(false);
  if (skins) story::Show(skins->FlyButton, true);
  isPlayerKillSuspect = true;
  co_await engine::WaitForSeconds{waitAfterKillerDeath};
  // Either manager may have gone during the wait, so both are looked up again rather than used
  // from before it.
  skins = RQ_HeroPlayerSkinsHandler::Instance;
  manager = MissionManager::instance;
  if (skins) {
    story::Show(skins->JumpButton, true);
    skins->SetFlyingButton(true);
    story::Show(skins->PlayerGunsButton, true);
  }
  auto ui = MissionUiManager::instance;
  if (ui) ui->ShowCompletePanel();
  if (manager) manager->HideAndShowCutSceneStartObjects(true);
  story::ThirdPersonCamera(true);
  if (ui) {
    ui->HideTimerPanel();
    ui->MissionCancelButton(false);  // the cut-scene objects bring it back: a won mission has none
  }
  if (manager) manager->DoMissionCompleteOrfailed(false);
  ShowFerrisWheel();
}

void KillSniperShooter::SetActiveForAll(const std::vector<Ref<GameObject>>& objects, bool state) {
  for (const auto& o : objects)
    if (o) o->SetActive(state);
}

namespace {
void Equip(int gun) {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->EquipGunGeneric(gun);
}
}  // namespace

// The digit in the method's name is not the number handed on: Gun1 passes 16 and Gun2 passes 0, so
// the two must not be mixed up.
void KillSniperShooter::Gun1() { Equip(16); }
void KillSniperShooter::Gun2() { Equip(0); }
void KillSniperShooter::Gun3() { Equip(12); }
void KillSniperShooter::Gun4() { Equip(11); }
void KillSniperShooter::Gun5() { Equip(10); }
void KillSniperShooter::Fun1() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->UnequipWeapon();
}
void KillSniperShooter::Fun2() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->Unequip();
}
void KillSniperShooter::Fun3() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->ResetCameraAfterGun();
}

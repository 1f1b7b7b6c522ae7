/*
 * Runs the rescue as a chain of steps, where a step shows the next detection point, aims the arrow
 * and route at it and hands the method that follows to the mission manager through SetAction. The
 * chain goes from ShowStartPanel and StartMission through TryEnterInBoat and PlayerIsNearGirl to
 * PlayerAtFinalSpot. Update polls the two cut-scenes: the end of the first opens the start panel,
 * the end of the second completes the mission. Two flags make those endings run once.
 */
#include "missions/story/RescueShipGirl.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "kits/tween/Tween.h"
#include "missions/levels/DummyRobots.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"

using engine::GameObject;
using engine::Ref;
using engine::Rigidbody;
using engine::Transform;

namespace {

// A missing director counts as finished, so a mission with no opening cut-scene goes to the start
// panel on its first Update.
bool Ended(const Ref<engine::PlayableDirector>& d) { return !d || d->time() >= d->duration(); }

Transform* Of(const Ref<GameObject>& o) { return o ? &o->transform() : nullptr; }

// PlayerAtFinalSpot turns this camera and the controls below off for the closing cut-scene and
// Complete turns them on again, so the calls have to stay paired.
void CarCamera(bool on) {
  auto ui = RQ_HeroUIManager::instance;
  if (ui && ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(on);
}

void CarControls(bool on) {
  if (auto ui = RQ_HeroUIManager::instance) story::Show(ui->CPC_Canvas, on);
}

}  // namespace

void RescueShipGirl::Reflect(engine::TypeBuilder<RescueShipGirl>& t) {
  t.Op("ShowStartPanel", &RescueShipGirl::ShowStartPanel)
      .Op("StartMission", &RescueShipGirl::StartMission)
      .Op("TryEnterInBoat", &RescueShipGirl::TryEnterInBoat)
      .Op("PlayerIsNearGirl", &RescueShipGirl::PlayerIsNearGirl)
      .Op("PlayerAtFinalSpot", &RescueShipGirl::PlayerAtFinalSpot)
      .Op("ShowFadeEffect", &RescueShipGirl::ShowFadeEffect)
      .Op("SetOriginalMaterial", &RescueShipGirl::SetOriginalMaterial)
      .Op("SetDestroyMaterial", &RescueShipGirl::SetDestroyMaterial)
      .Op("PlayDotweenAnimation", &RescueShipGirl::PlayDotweenAnimation);
}

// The boat the hero drives: the manager's, else the one the skins handler placed.
Transform* RescueShipGirl::Boat() const {
  // The manager's boat wins when both exist. With neither the result is null, which callers test
  // before seating the girl or moving anything.
  auto manager = MissionManager::instance;
  if (manager && manager->originalBoatTrans) return manager->originalBoatTrans.get();
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->InstantiatedBoat ? &skins->InstantiatedBoat->transform() : nullptr;
}

void RescueShipGirl::Start() {
  SetOriginalMaterial();
  story::Show(girlForWaving, false);
  story::Show(girlForSitOnBike, false);
  auto manager = MissionManager::instance;
  if (manager) {
    player = manager->playerTrans;
    manager->DoMissionStart();
  }
  if (auto ui = MissionUiManager::instance) {
    ui->ShowCutSceneSkipPanel();
    // The callback holds a Ref and tests it, so a press after this mission is gone does nothing.
    ui->AddListenerOnSkipCutScene([self = Ref<RescueShipGirl>(*this)] {
      if (self) self->ShowStartPanel();
    });
  }
  if (manager) manager->HideAndShowCutSceneStartObjects(false);
  // A local position is copied, so the player lands on the marker only if both share the same
  // parent space.
  if (player && playerStartingPos) player->SetLocalPosition(playerStartingPos->localPosition());
  for (const auto& point : {enterBoatTrigger, detectionPointNearGirl, finalDetectionPoint}) story::Show(point, false);
  // Update takes this object being active as the sign that the closing scene has begun, so it must
  // start off.
  if (secondCutScene) secondCutScene->gameObject().SetActive(false);
}

void RescueShipGirl::Update() {
  if (!isFirstCutSceneIsSkip && Ended(firstCutScene)) ShowStartPanel();
  if (secondCutScene && secondCutScene->gameObject().activeSelf() && !isLastCutSceneCompl && Ended(secondCutScene))
    Complete();
}

void RescueShipGirl::ShowStartPanel() {
  // Both the skip button and Update can lead here; the flag lets the first through and stops the
  // other from opening the panel again.
  if (isFirstCutSceneIsSkip) return;
  isFirstCutSceneIsSkip = true;
  if (firstCutScene) firstCutScene->SetTime(firstCutScene->duration());
  story::EndCutScene(firstCutScene);
  story::Show(girlForWaving, true);
  auto manager = MissionManager::instance;
  if (manager) manager->HideAndShowCutSceneStartObjects(true);
  if (auto ui = MissionUiManager::instance) {
    ui->ShowMissionStartPanel(missionStartInstruction);
    ui->AddListenerOnStartMissionButton([self = Ref<RescueShipGirl>(*this)] {
      if (self) self->StartMission();
    });
    ui->HideCutSceneSkipPanel();
  }
  story::ThirdPersonCamera(true);
  if (manager && enterBoatTrigger) manager->FacePlayerAndCamera(&enterBoatTrigger->transform());
}

void RescueShipGirl::StartMission() {
  if (auto ui = MissionUiManager::instance) ui->HideMissionStartPanel();
  story::Show(enterBoatTrigger, true);
  story::ArrowAt(Of(enterBoatTrigger), false);
  story::RouteTo(Of(enterBoatTrigger), false);
  if (auto manager = MissionManager::instance)
    manager->SetAction([self = Ref<RescueShipGirl>(*this)] {
      if (self) self->TryEnterInBoat();
    });
}

void RescueShipGirl::TryEnterInBoat() {
  story::Show(dummyBoat, false);
  story::Show(enterBoatTrigger, false);
  story::Show(detectionPointNearGirl, true);
  auto manager = MissionManager::instance;
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) {
    skins->RewardCount = kBoatGrant;
    skins->BoatCount = kBoat;
    if (manager && manager->dummyRobots) {
      // The hidden dummy boat still gives its position, and the dummyRobots object moved there is
      // handed over as EnviormentBoat before SpawnBoat is called.
      if (dummyBoat) manager->dummyRobots->transform().SetPosition(dummyBoat->transform().position());
      skins->EnviormentBoat = Ref<GameObject>(manager->dummyRobots->gameObject());
    }
    skins->RewardVideo_SpawnBoat = true;
    skins->SpawnBoat();
    // Stays hidden until Complete shows it again, so this button is not offered during the trip.
    story::Show(skins->BoatExitButton, false);
    // The placed boat is the player's to drive, as a car is once he is in it.
    if (skins->InstantiatedBoat)
      if (auto controller = skins->InstantiatedBoat->GetComponentInChildren<kit::car::Controller>(true)) {
        controller->SetCanControl(true);
        controller->StartEngine();
      }
  }
  story::SlowFade();
  story::ArrowAt(Of(detectionPointNearGirl), false);
  story::RouteTo(Of(detectionPointNearGirl), false);
  if (manager)
    manager->SetAction([self = Ref<RescueShipGirl>(*this)] {
      if (self) self->PlayerIsNearGirl();
    });
}

void RescueShipGirl::PlayerIsNearGirl() {
  story::SlowFade();
  story::Show(girlForWaving, false);
  // Without a boat the seating and the move are skipped, yet the mission still goes on to the
  // final point.
  Transform* boat = Boat();
  if (girlForSitOnBike && boat) {
    Transform& girl = girlForSitOnBike->transform();
    // Parent first, then pose: girlPosOnBike holds values relative to the boat, and a later change
    // of parent would no longer leave her at them. She is shown last, already seated.
    girl.SetParent(boat, true);
    if (girlPosOnBike) {
      girl.SetLocalPosition(girlPosOnBike->localPosition());
      girl.SetLocalRotation(girlPosOnBike->localRotation());
      girl.SetLocalScale(girlPosOnBike->localScale());
    }
    girlForSitOnBike->SetActive(true);
  }
  story::ZeroAxes();
  if (boat && boatPosNearGirl) {
    if (auto body = boat->GetComponent<Rigidbody>()) {
      GameObject& o = boat->gameObject();
      // The boat is moved with its body kinematic and its object switched off, so physics does not
      // act on it halfway. An inactive boat stays inactive, but the body ends non-kinematic
      // whatever it was before. The seated girl, now a child, moves along.
      const bool wasActive = o.activeSelf();
      body->SetIsKinematic(true);
      if (wasActive) o.SetActive(false);
      boat->SetLocalPosition(boatPosNearGirl->localPosition());
      boat->SetLocalRotation(boatPosNearGirl->localRotation());
      if (wasActive) o.SetActive(true);
      body->SetIsKinematic(false);
    }
  }
  if (auto manager = MissionManager::instance)
    manager->SetAction([self = Ref<RescueShipGirl>(*this)] {
      if (self) self->PlayerAtFinalSpot();
    });
  story::Show(finalDetectionPoint, true);
  story::Show(detectionPointNearGirl, false);
  story::ArrowAt(Of(finalDetectionPoint), false);
  story::RouteTo(Of(finalDetectionPoint), false);
}

void RescueShipGirl::PlayerAtFinalSpot() {
  story::Show(finalDetectionPoint, false);
  CarCamera(false);
  if (secondCutScene) {
    // Switching the object on arms the end test in Update. Time goes back to 0 in the same call,
    // since a director still standing at its end would complete the mission at once.
    secondCutScene->gameObject().SetActive(true);
    secondCutScene->SetTime(0);
    secondCutScene->Play();
  }
  auto manager = MissionManager::instance;
  if (manager) {
    manager->HideAndShowCutSceneStartObjects(false);
    // The chain ends here; PlayerAtFinalSpot left as the action could restart the closing scene.
    manager->SetAction(nullptr);
  }
  CarControls(false);
  story::ZeroAxes();
  Transform* boat = Boat();
  if (boat && boatPosAtFinalSpot)
    if (auto body = boat->GetComponent<Rigidbody>()) {
      body->SetIsKinematic(true);
      // Only the position is set, so the boat keeps the heading it arrived with.
      boat->SetLocalPosition(boatPosAtFinalSpot->localPosition());
      body->SetIsKinematic(false);
    }
  story::ArrowAt(nullptr, false);
  story::ClearRoute();
}

void RescueShipGirl::Complete() {
  CarCamera(true);
  isLastCutSceneCompl = true;
  story::EndCutScene(secondCutScene);
  auto manager = MissionManager::instance;
  if (manager) {
    manager->HideAndShowCutSceneStartObjects(true);
    manager->DoMissionCompleteOrfailed(false);
  }
  // The start panel stays shut: its button would play the finished mission again.
  if (auto ui = MissionUiManager::instance) ui->ShowCompletePanel();
  CarControls(true);
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) story::Show(skins->BoatExitButton, true);
  // She was made a child of the boat, so without this she would go on riding it after the mission.
  if (girlForSitOnBike) engine::Destroy(girlForSitOnBike.get());
  girlForSitOnBike.reset();
}

void RescueShipGirl::ShowFadeEffect() { story::SlowFade(); }

void RescueShipGirl::SetOriginalMaterial() {
  if (jetMeshRenderer && originalMaterial) jetMeshRenderer->SetSharedMaterial(originalMaterial);
}

void RescueShipGirl::SetDestroyMaterial() {
  if (jetMeshRenderer && afterDestroyMaterial) jetMeshRenderer->SetSharedMaterial(afterDestroyMaterial);
}

void RescueShipGirl::PlayDotweenAnimation() {
  // The transform is taken straight from the renderer below, so a missing one has to end here.
  if (!jetMeshRenderer) return;
  kit::tw::PunchScale(jetMeshRenderer->transform(), {1, 1, 1}, 1, 10, 1).SetEase(kit::tw::Ease::InOutQuad);
}

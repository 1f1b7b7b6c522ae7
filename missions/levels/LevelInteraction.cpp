/*
 * Runs an ambulance level as a state machine: the level's interactionType names the step to
 * perform, and Interaction performs it and stores the one that follows. The steps run Start,
 * AtPickedPoint, Patient, PatientDropInVehicle, FromPickedPoint, DropPoint, which differs from the
 * numeric order of the enum. Progress lives in the level, not in this component, and the helpers
 * move the hero in and out of the car through the hero UI manager.
 */
#include "missions/levels/LevelInteraction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/CurrentLevel.h"
#include "missions/levels/PlayerNavigation.h"
#include "shell/LevelsManager.h"
#include "vehicles/game/VehicleNavigation.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Joystick(bool on) {
  if (RQ_HeroPlayerSkinsHandler::Instance) Show(RQ_HeroPlayerSkinsHandler::Instance->PlayerJoystick, on);
}

// The hero stops where he stands: no stick, no physics pushing him.
void HoldHero(LevelsManager& levels) {
  // The axes are zeroed as well as the stick hidden, so a push held at this moment does not carry
  // on as input.
  kit::vin::SetAxis("Horizontal", 0);
  kit::vin::SetAxis("Vertical", 0);
  if (levels.playerRb) levels.playerRb->SetIsKinematic(true);
  Joystick(false);
}

// The manager must point at the level's car before enter() is called. The objects in hideObjects
// are switched off even when there is no manager.
void IntoLevelCar(const CurrentLevel& level, LevelsManager& levels) {
  RQ_HeroUIManager* ui = RQ_HeroUIManager::instance.get();
  if (!ui) {
    Log::Error("LevelInteraction: no hero UI manager to drive the level's car");
  } else {
    // A door touched on the way may have pointed the manager at another car.
    if (level.vehicleTrans) ui->LastInstantiatedTrafficCarModel = Ref<GameObject>(level.vehicleTrans->gameObject());
    ui->enter();
  }
  for (const Ref<GameObject>& o : levels.hideObjects) Show(o, false);
}

void OutOfLevelCar() {
  if (RQ_HeroUIManager::instance) RQ_HeroUIManager::instance->VehicleExit();
}

}  // namespace

void LevelInteraction::Interaction() {
  LevelsManager* levels = LevelsManager::Instance.get();
  CurrentLevel* level = levels ? levels->currentLevel.get() : nullptr;
  // With no level the call ends before any step, so progress stays where it was.
  if (!level) {
    Log::Error("LevelInteraction: no level is running", &gameObject());
    return;
  }
  Transform* hero = levels->playerTrans.get();
  switch (level->interactionType) {
    case InteractionType::Start:
      IntoLevelCar(*level, *levels);
      level->TriggerEnable();
      level->interactionType = InteractionType::AtPickedPoint;
      break;
    case InteractionType::AtPickedPoint:
      if (level->vehicleTrans && level->vehiclePosAtPickedPoint) {
        // The car takes x and z from the spot and keeps its own height: a car at (3, 0.5, 7) with
        // a spot at (10, 0, 20) ends at (10, 0.5, 20). Both are local positions, so they match up
        // when the two parents share a frame.
        Vector3 p = level->vehicleTrans->localPosition();
        const Vector3 spot = level->vehiclePosAtPickedPoint->localPosition();
        p.x = spot.x;
        p.z = spot.z;
        level->vehicleTrans->SetLocalPosition(p);
      }
      OutOfLevelCar();
      level->TriggerEnable();
      level->interactionType = InteractionType::Patient;
      break;
    case InteractionType::Patient:
      if (level->patient)
        if (auto animator = level->patient->GetComponentInChildren<Animator>(true)) animator->SetEnabled(false);
      if (hero && level->playerPosNearPatient) {
        hero->SetLocalPosition(level->playerPosNearPatient->localPosition());
        hero->SetLocalRotation(level->playerPosNearPatient->localRotation());
      }
      HoldHero(*levels);
      if (GameObject* point = level->Trigger(2)) point->SetActive(false);
      Show(levels->playerSitDownButtonObj, true);
      if (PlayerNavigation::instance) PlayerNavigation::instance->gameObject().SetActive(false);
      level->interactionType = InteractionType::PatientDropInVehicle;
      break;
    case InteractionType::PatientDropInVehicle: {
      GameObject* point = level->Trigger(3);
      if (point) point->SetActive(false);
      Show(levels->doorsOpenButton, true);
      // Clearing the target is enough to hide the arrow, which switches its own object off in its
      // next Update when it has none.
      if (PlayerNavigation::instance) PlayerNavigation::instance->target = {};
      HoldHero(*levels);
      // The point was switched off above but not destroyed, so its rotation can still be read.
      if (hero && point) hero->SetLocalRotation(point->transform().localRotation());
      level->interactionType = InteractionType::FromPickedPoint;
      break;
    }
    case InteractionType::FromPickedPoint:
      level->TriggerEnable();
      IntoLevelCar(*level, *levels);
      level->interactionType = InteractionType::DropPoint;
      break;
    case InteractionType::DropPoint:
      // The last step stores no successor; the type stays at DropPoint.
      Log::Error("Level Is Completed");
      OutOfLevelCar();
      levels->OpenLevelCompletePanel();
      break;
  }
}

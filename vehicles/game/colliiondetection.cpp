/*
 * Turns trigger contacts into prompts and into the shared state behind them. A contact first goes
 * to characterController; then PromptTagOf maps the other object's tag to a branch. Entry branches
 * show their own button or panel, hide competing ones and note in the skins handler or the UI
 * manager which object was met. Exit branches take the display back. The two managers are shared
 * with other code, so the fields written here outlive the contact.
 */
#include "vehicles/game/colliiondetection.h"

#include "engine/physics/Collider.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonMotor.h"
#include "missions/levels/DummyRobots.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/PromptTags.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
// Folds Show over the arguments, so one call switches off a whole list and unset references in it
// are passed over.
template <class... R>
void Hide(const R&... objects) {
  (Show(objects, false), ...);
}
void PutSprite(const std::vector<std::shared_ptr<const Sprite>>& sprites, int index, const Ref<Image>& image) {
  // A missing image, an index outside the list or an empty slot leaves the old sprite showing.
  // With 3 sprites, 0 to 2 are accepted while -1 and 3 are ignored.
  if (!image || index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(index)]) return;
  image->sprite = sprites[static_cast<std::size_t>(index)];
}
}  // namespace

void colliiondetection::Start() { Refresh(); }

// Fills only references that are empty, so it can be repeated on each contact and picks up
// managers that did not exist yet at Start.
void colliiondetection::Refresh() {
  if (!_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler = RQ_HeroPlayerSkinsHandler::Instance;
  if (!_UIManager) _UIManager = RQ_HeroUIManager::instance;
}

bool colliiondetection::Seated() const { return _UIManager && _UIManager->EnterCarBool; }

bool colliiondetection::HeroBusy() const {
  auto hero = _HeroPlayerSkinsHandler ? _HeroPlayerSkinsHandler->_SuperHeroController : Ref<RQ_CharacterController>();
  // Without a hero the answer is busy, so that OnTriggerEnter offers nothing.
  if (!hero) return true;
  if (hero->PunchAttackBool || hero->PickVehicleBool || hero->isVehiclePickedUp || hero->isStonePickedUp ||
      hero->attackbool)
    return true;
  // Seated through a door never sets EnterCarBool, yet he is in a car all the same.
  auto motor = hero->GetComponent<com::tarvel::games::qvThirdPersonMotor>();
  return motor && motor->IsVehicleRiderOnAction();
}

void colliiondetection::OnTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  // Relayed before the early returns, so the controller hears of the contact even when no prompt
  // is due.
  if (characterController) characterController->k_OnCollisionEnter(other);
  Refresh();
  // The Enter methods dereference the skins handler without a test of their own; they rely on this
  // line.
  if (!_HeroPlayerSkinsHandler || !_HeroPlayerSkinsHandler->_SuperHeroController || HeroBusy()) return;
  auto& skins = *_HeroPlayerSkinsHandler;
  switch (PromptTagOf(go.tag())) {
    case PromptTag::TrafficCarDoor:
      if (!Seated() && !skins.Flying) EnterTrafficCarDoor(go);
      break;
    case PromptTag::DrivableCarDoor:
      if (!skins.Flying) EnterDrivableCarDoor(go);
      break;
    case PromptTag::MotorCycle:
      if (!skins.MotorbikeBool) EnterMotorCycle();
      break;
    case PromptTag::Home:
      skins.EnterHomeBool = true;
      skins.gameObject().SendMessage("EnterHome");
      break;
    case PromptTag::Robot:
      if (!skins.Flying && !skins.SpwanRobotBool && !skins.BuffaloSpawnBool && !skins.MotorbikeBool &&
          !skins.GorillaSpawnBool)
        EnterRobot(go);
      break;
    // Both tags lead to no prompt; naming them covers the values without a default branch.
    case PromptTag::None:
    case PromptTag::ParkedCar:
      break;
  }
}

void colliiondetection::EnterTrafficCarDoor(GameObject& car) {
  auto& skins = *_HeroPlayerSkinsHandler;
  auto handler = car.GetComponent<CarHandler>();
  auto spawner = car.GetComponent<TrafficCarSpawner>();
  // Both components must sit on the touched object itself. With only one of them, or neither, the
  // plain enter button is offered instead of the reward panel.
  const bool rewardCar = handler && spawner;
  if (rewardCar) {
    Show(skins.VehicleRewardPannel, true);
    PutSprite(skins.VehicleRewardSprite, spawner->CarCount, skins.VehicleRewardImage);
    // Offers that write RewardCount use a number of their own: 1 here, 0 for the motorcycle, 2
    // robot, 3 bull, 4 gorilla, 13 helicopter, 15 crocodile, 16 boat and 17 dino. Keep them
    // distinct when adding one.
    skins.RewardCount = 1;
  } else {
    if (_UIManager) {
      Show(_UIManager->TraficCarEnterButton, true);
      Show(_UIManager->CPCCarEnterButton, false);
    }
    Hide(skins.SpwanBullButton, skins.GorillaButton, skins.HelicopterButton, skins.VehicleRewardPannel);
  }
  Hide(skins.GorillaRewardPannel, skins.HelicopterRewardPannel, skins.BulletRewardPannel, skins.RobotRewardPannel,
       skins.SpwanRobotButton, skins.BuffaloRewardPannel);
  skins.SelectMobileCarsBool = false;
  skins.CarCounter = 0;
  if (!_UIManager) return;
  // A reward car carries its own record; for a plain door the direct parent is tried, one level up
  // and no further.
  Ref<TrafficCarSpawner> record = rewardCar ? spawner : Ref<TrafficCarSpawner>();
  if (!record)
    if (auto parent = car.transform().parent()) record = parent->GetComponent<TrafficCarSpawner>();
  if (!record) return;
  _UIManager->TraficCarPos = Ref<Transform>(record->transform());
  _UIManager->CPCTraficCarModel = record->NewTrafficCar;
  _UIManager->PickedTraficCarModel = Ref<GameObject>(record->gameObject());
}

void colliiondetection::EnterDrivableCarDoor(GameObject& car) {
  if (!_UIManager) return;
  Show(_UIManager->CPCCarEnterButton, true);
  Show(_UIManager->TraficCarEnterButton, false);
  // The touched object may be just a door, so the UI manager is given the object that holds the
  // CarHandler.
  if (auto handler = car.GetComponentInParent<CarHandler>(true))
    _UIManager->LastInstantiatedTrafficCarModel = Ref<GameObject>(handler->gameObject());
}

void colliiondetection::EnterMotorCycle() {
  auto& skins = *_HeroPlayerSkinsHandler;
  Show(skins.MotorCycleSpwanButton, true);
  Hide(skins.HelicopterRewardPannel, skins.BulletRewardPannel, skins.RobotRewardPannel, skins.SpwanRobotButton,
       skins.VehicleRewardPannel, skins.BuffaloRewardPannel);
  skins.RewardCount = 0;
  // The canvas gives way to the motorcycle prompt; OnTriggerExit shows it again under the same
  // flag.
  if (skins.GorillaSpawnBool) Show(skins.GorillaCanvas, false);
}

// Hides a set of panels first, then opens at most one. The flags are tested in order, so a thing
// with both RobotBool and DinoBool set is offered as a robot. A thing without DummyRobots leaves
// the display as it was.
void colliiondetection::EnterRobot(GameObject& thing) {
  auto dummy = thing.GetComponent<DummyRobots>();
  if (!dummy) return;
  auto& s = *_HeroPlayerSkinsHandler;
  Hide(s.RobotRewardPannel, s.GorillaRewardPannel, s.HelicopterRewardPannel, s.BulletRewardPannel,
       s.VehicleRewardPannel, s.BuffaloRewardPannel, s.SpwanRobotButton);
  const Ref<GameObject> self(thing);
  if (dummy->RobotBool) {
    Show(s.RobotRewardPannel, true);
    s.RewardCount = 2;
    s.EnviormentRobot = self;
    s.RobotCount = dummy->Count;
  } else if (dummy->DinoBool) {
    Show(s.DinoRewardPannel, true);
    s.RewardCount = 17;
    s.EnviormentDino = self;
    s.DinoCount = dummy->Count;
  } else if (dummy->BullBool) {
    Show(s.BuffaloRewardPannel, true);
    s.RewardCount = 3;
    s.EnviormentBull = self;
  } else if (dummy->GorillaBool) {
    Show(s.GorillaRewardPannel, true);
    s.RewardCount = 4;
    s.EnviormentGorilla = self;
  } else if (dummy->HelicopterBool) {
    Show(s.HelicopterRewardPannel, true);
    s.RewardCount = 13;
    s.EnviormentHeliCopter = self;
    s.HelicopterCount = dummy->Count;
    // Count is both stored and used as the index into the sprite list, so the order of that list
    // matters.
    PutSprite(s.HelicopterRewardSprite, dummy->Count, s.HelicopterRewardImage);
  } else if (dummy->CrocodileBool) {
    Show(s.CrocodileRewardPannel, true);
    s.RewardCount = 15;
    s.EnviormentCrocodile = self;
    s.CrocodileCount = dummy->Count;
    PutSprite(s.CrocodileRewardSprite, dummy->Count, s.CrocodileRewardImage);
  } else if (dummy->BoatBool) {
    Show(s.BoatRewardPannel, true);
    s.RewardCount = 16;
    s.EnviormentBoat = self;
    s.BoatCount = dummy->Count;
    PutSprite(s.BoatRewardSprite, dummy->Count, s.BoatRewardPImage);
  }
}

// Staying inside is only relayed; prompts change on entry and exit alone.
void colliiondetection::OnTriggerStay(Collider& other) {
  if (characterController) characterController->k_OnCollisionStay(other);
}

void colliiondetection::OnTriggerExit(Collider& other) {
  GameObject& go = other.gameObject();
  if (characterController) characterController->k_OnTriggerExit(other);
  Refresh();
  // HeroBusy is not asked on the way out: a prompt shown before he became busy still has to go.
  if (!_HeroPlayerSkinsHandler) return;
  auto& skins = *_HeroPlayerSkinsHandler;
  switch (PromptTagOf(go.tag())) {
    case PromptTag::TrafficCarDoor: {
      // Hide what the entry showed: the reward panel only for a reward car.
      const bool rewardCar = go.GetComponent<CarHandler>() && go.GetComponent<TrafficCarSpawner>();
      if (rewardCar) Show(skins.VehicleRewardPannel, false);
      else if (_UIManager) Show(_UIManager->TraficCarEnterButton, false);
      break;
    }
    case PromptTag::DrivableCarDoor:
      if (_UIManager) Show(_UIManager->CPCCarEnterButton, false);
      break;
    case PromptTag::MotorCycle:
      Show(skins.MotorCycleSpwanButton, false);
      if (skins.GorillaSpawnBool) Show(skins.GorillaCanvas, true);
      break;
    case PromptTag::Home:
      skins.EnterHomeBool = false;
      skins.gameObject().SendMessage("EnterHome_Exit");
      break;
    case PromptTag::Robot:
      // Entry also tests Flying and BuffaloSpawnBool. Leaving does not, so a panel opened before
      // either was set is still hidden.
      if (!skins.SpwanRobotBool && !skins.MotorbikeBool && !skins.GorillaSpawnBool) ExitRobot(go);
      break;
    case PromptTag::None:
    case PromptTag::ParkedCar:
      break;
  }
}

void colliiondetection::ExitRobot(GameObject& thing) {
  auto& s = *_HeroPlayerSkinsHandler;
  // Runs before the DummyRobots lookup, so the panels go even when the thing left behind has no
  // such component.
  Hide(s.DuckMissionPannel, s.BottleMissionPannel, s.GorillaRewardPannel, s.HelicopterRewardPannel,
       s.BulletRewardPannel, s.RobotRewardPannel, s.SpwanRobotButton, s.VehicleRewardPannel, s.BuffaloRewardPannel,
       s.DinoRewardPannel, s.BoatRewardPannel, s.CrocodileRewardPannel, s.CrocodileMissionPannel, s.CarParkingPannel,
       s.MegaRampPannel, s.HeliCopterMissionPannel, s.VehicleMissionPannel, s.BoatMissionPannel);
  auto dummy = thing.GetComponent<DummyRobots>();
  if (!dummy) return;
  const Ref<GameObject> self(thing);
  // Stands apart from the chain below: a thing flagged both robot and dino updates both records
  // here, while on entry the first match wins.
  if (dummy->RobotBool) {
    s.EnviormentRobot = self;
    s.RobotCount = dummy->Count;
  }
  // The bull and gorilla leave the stored robot alone: it is not theirs to clear.
  if (dummy->DinoBool) {
    s.EnviormentDino = self;
    s.DinoCount = dummy->Count;
  } else if (dummy->BullBool) {
  } else if (dummy->GorillaBool) {
    Show(s.GorillaButton, false);
  } else if (dummy->HelicopterBool) {
    s.EnviormentHeliCopter = {};
    s.HelicopterCount = dummy->Count;
  } else if (dummy->TramBool) {
    // Entry has no branch for TramBool; hiding this object is all that is done for it here.
    Show(s.TramEnter, false);
  }
}

/*
 * Leads the level along its trigger points and moves the ambulance's doors and stretcher between
 * steps. TriggerEnable advances index and gives both navigation arrows the new point. The door and
 * stretcher methods all end in TurnDoors or MoveStretcher, which switch the next step's object
 * when the tween completes, or at once if the part is missing, so the level can still go on.
 */
#include "missions/levels/CurrentLevel.h"

#include "kits/tween/Tween.h"
#include "missions/levels/FadeInOutEffect.h"
#include "missions/levels/PlayerNavigation.h"
#include "shell/LevelsManager.h"
#include "vehicles/game/AmbulanceManager.h"
#include "vehicles/game/VehicleNavigation.h"

using namespace engine;
namespace tw = kit::tw;

namespace {

void SetActiveIfPresent(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

}  // namespace

GameObject* CurrentLevel::Trigger(std::size_t i) const { return i < triggers.size() ? triggers[i].get() : nullptr; }

void CurrentLevel::TriggerEnable() {
  if (triggers.empty()) return;
  if (GameObject* point = Trigger(static_cast<std::size_t>(index))) point->SetActive(false);
  // With three points and index 0, successive calls select 1, 2 and 2 again. On the last point the
  // object goes off and straight back on, and its instruction is shown once more.
  if (index + 1 < static_cast<int>(triggers.size())) ++index;
  const auto at = static_cast<std::size_t>(index);
  if (LevelsManager::Instance && at < instructionTexts.size())
    LevelsManager::Instance->OpenPanelAndSetText(instructionTexts[at]);
  GameObject* point = Trigger(at);
  if (point) point->SetActive(true);
  // An empty slot gives an empty target, so the arrows let go of the previous point.
  Ref<Transform> target = point ? Ref<Transform>(point->transform()) : Ref<Transform>{};
  if (PlayerNavigation::instance) PlayerNavigation::instance->target = target;
  if (VehicleNavigation::instance) VehicleNavigation::instance->target = target;
}

void CurrentLevel::TurnDoors(const Vector3& left, const Vector3& right, Ref<GameObject> obj, bool isActive) {
  // Both doors take the same 0.8 s, so the right one's completion stands for the pair. The
  // callback holds its own copy of obj, since it runs after this call has returned.
  if (leftDoor) tw::LocalRotate(*leftDoor, left, kMoveTime).SetEase(tw::Ease::Linear);
  if (!rightDoor) {
    SetActiveIfPresent(obj, isActive);
    return;
  }
  // The right door's end hands over to the next step.
  tw::LocalRotate(*rightDoor, right, kMoveTime).SetEase(tw::Ease::Linear).OnComplete([obj, isActive] {
    SetActiveIfPresent(obj, isActive);
  });
}

// The z is an absolute local position, -3 for out and 0 for in, so repeating a move does not carry
// the stretcher further.
void CurrentLevel::MoveStretcher(float z, Ref<GameObject> obj, bool isActive) {
  if (!stretcher) {
    SetActiveIfPresent(obj, isActive);
    return;
  }
  tw::LocalMoveZ(*stretcher, z, kMoveTime).SetEase(tw::Ease::Linear).OnComplete([obj, isActive] {
    SetActiveIfPresent(obj, isActive);
  });
}

// The doors swing as mirror images: z goes to 90 on the left and -90 on the right, and closing
// returns both to 0. The x of -90 stays the same in either state.
void CurrentLevel::OpenAmbulanceDoors(Ref<GameObject> obj, bool isActive) {
  TurnDoors({-90, 0, 90}, {-90, 0, -90}, std::move(obj), isActive);
}

void CurrentLevel::CloseAmbulanceDoors(Ref<GameObject> obj, bool isActive) {
  TurnDoors({-90, 0, 0}, {-90, 0, 0}, std::move(obj), isActive);
}

void CurrentLevel::StretcherOut(Ref<GameObject> obj, bool isActive) { MoveStretcher(kStretcherOutZ, std::move(obj), isActive); }

void CurrentLevel::StretcherIn(Ref<GameObject> obj, bool isActive) { MoveStretcher(0, std::move(obj), isActive); }

void CurrentLevel::PlacedPatientOnStrecher(Ref<GameObject> obj, bool isActive) {
  // Started first so that the opaque image covers the swap of patient models.
  if (FadeInOutEffect::instance) FadeInOutEffect::instance->StartEffect();
  if (patient) Destroy(patient.get());
  const int level = LevelsManager::Instance ? LevelsManager::Instance->currLevelNumber() : 0;
  // The level number indexes the patients, with 0 used when there is no manager. With two
  // patients, level 2 shows none, yet obj is still switched.
  if (ambulanceManager && level >= 0 && level < static_cast<int>(ambulanceManager->patients.size()))
    SetActiveIfPresent(ambulanceManager->patients[static_cast<std::size_t>(level)], true);
  SetActiveIfPresent(obj, isActive);
}

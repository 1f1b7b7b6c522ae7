#include "missions/levels/CurrentLevel.h"

#include "engine/core/Time.h"
#include "missions/levels/PlayerNavigation.h"
#include "shell/LevelsManager.h"
#include "vehicles/game/VehicleNavigation.h"

using namespace engine;

namespace {

void SetActiveIfPresent(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

}  // namespace

void CurrentLevel::TriggerEnable() {
  if (triggers.empty()) return;
  SetActiveIfPresent(triggers[static_cast<std::size_t>(index)], false);
  if (index + 1 < static_cast<int>(triggers.size())) ++index;
  const auto at = static_cast<std::size_t>(index);
  if (LevelsManager::Instance && at < instructionTexts.size())
    LevelsManager::Instance->OpenPanelAndSetText(instructionTexts[at]);
  const Ref<GameObject>& point = triggers[at];
  SetActiveIfPresent(point, true);
  Ref<Transform> target = point ? Ref<Transform>(point->transform()) : Ref<Transform>{};
  if (PlayerNavigation::instance) PlayerNavigation::instance->target = target;
  if (VehicleNavigation::instance) VehicleNavigation::instance->target = target;
}

Routine CurrentLevel::TurnDoors(Vector3 left, Vector3 right, Ref<GameObject> obj, bool isActive) {
  const Quaternion l0 = leftDoor ? leftDoor->localRotation() : Quaternion::identity;
  const Quaternion r0 = rightDoor ? rightDoor->localRotation() : Quaternion::identity;
  for (float t = 0; t < kMoveTime;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    const float u = t / kMoveTime;
    if (leftDoor) leftDoor->SetLocalRotation(Quaternion::Lerp(l0, Quaternion::Euler(left), u));
    if (rightDoor) rightDoor->SetLocalRotation(Quaternion::Lerp(r0, Quaternion::Euler(right), u));
  }
  SetActiveIfPresent(obj, isActive);
}

Routine CurrentLevel::MoveStretcher(float z, Ref<GameObject> obj, bool isActive) {
  const float z0 = stretcher ? stretcher->localPosition().z : 0;
  for (float t = 0; t < kMoveTime;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    const float u = t < kMoveTime ? t / kMoveTime : 1;
    if (stretcher) {
      Vector3 p = stretcher->localPosition();
      p.z = z0 + (z - z0) * u;
      stretcher->SetLocalPosition(p);
    }
  }
  SetActiveIfPresent(obj, isActive);
}

void CurrentLevel::OpenAmbulanceDoors(Ref<GameObject> obj, bool isActive) {
  StartRoutine(TurnDoors({-90, 0, 90}, {-90, 0, -90}, obj, isActive));
}

void CurrentLevel::CloseAmbulanceDoors(Ref<GameObject> obj, bool isActive) {
  StartRoutine(TurnDoors({-90, 0, 0}, {-90, 0, 0}, obj, isActive));
}

void CurrentLevel::StretcherOut(Ref<GameObject> obj, bool isActive) { StartRoutine(MoveStretcher(-3, obj, isActive)); }

void CurrentLevel::StretcherIn(Ref<GameObject> obj, bool isActive) { StartRoutine(MoveStretcher(0, obj, isActive)); }

void CurrentLevel::PlacedPatientOnStrecher(Ref<GameObject> obj, bool isActive) {
  if (patient) Destroy(patient.get());
  const int level = LevelsManager::Instance ? LevelsManager::Instance->currLevelNumber() : 0;
  if (level >= 0 && level < static_cast<int>(patients.size())) SetActiveIfPresent(patients[static_cast<std::size_t>(level)], true);
  SetActiveIfPresent(obj, isActive);
}

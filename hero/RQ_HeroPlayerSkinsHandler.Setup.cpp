/*
 * Publishes the handler as the shared Instance and writes the hero camera's framing.
 * GetDefaultCameraValues picks the gorilla's numbers or the handler's own fields, and
 * PlayerCameraValues writes them to the camera. Awake has to run before other code can reach the
 * handler through Instance.
 */
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectSetup(Builder& t) {
  t.Op("SelectedPLayer", &Self::SelectedPLayer);
  t.Op("SetPlayerPref", &Self::SetPlayerPref);
  t.Op("GetDefaultCameraValues", &Self::GetDefaultCameraValues);
  t.Op("SetDefaultCamera_Values", &Self::SetDefaultCamera_Values);
  t.Op("SetDefault_Controller", &Self::SetDefault_Controller);
  t.Op("ResetCameraRotation", &Self::ResetCameraRotation);
  t.Op("ResetControl", &Self::ResetControl);
  t.Op("BannersShow", &Self::BannersShow);
  t.Op("GetAllButton", &Self::GetAllButton);
  t.Op("StartShootingCar", &Self::StartShootingCar);
  t.Op("SelectedSkin", &Self::SelectedSkin);
  t.Op("SelectedHair", &Self::SelectedHair);
  t.Op("SelectedHelmet", &Self::SelectedHelmet);
  t.Op("Restart", &Self::Restart);
  t.Op("WaitRestart", &Self::WaitRestart);
  t.Op("AbilititesButtonState", &Self::AbilititesButtonState);
  t.Op("AbilititesButtonGameobject", &Self::AbilititesButtonGameobject);
}

// Assigned without testing for an earlier one, so a second handler that wakes replaces the first.
void Self::Awake() { Instance = engine::Ref<RQ_HeroPlayerSkinsHandler>(*this); }
void Self::Start() {}
void Self::Update() {}
bool Self::RidesBike() const { return false; }
// Eight of the nine arguments are floats, so the compiler will not notice two of them swapped. The
// blend target, lerpState, gets five values; currentState gets three, without the offset and
// forward. No camera means nothing is written.
void Self::PlayerCameraValues(float lerpDefaultDistance, float defaultDistance, float cameraDistance,
                              float cameraHeight, float lerpHeight, const engine::Vector3& offset, float forwardOffset,
                              float rightOffset, float currentRight) {
  auto* cam = _HeroCamera.get();
  if (!cam) return;
  cam->lerpState.defaultDistance = lerpDefaultDistance;
  cam->lerpState.height = lerpHeight;
  cam->lerpState.rotationOffSet = offset;
  cam->lerpState.forward = forwardOffset;
  cam->lerpState.right = rightOffset;
  cam->currentState.defaultDistance = defaultDistance;
  cam->currentState.height = cameraHeight;
  cam->currentState.right = currentRight;
  cam->distance = cameraDistance;
}

// For the gorilla, both default distances and the distance become 4, both heights 3 and the
// blended right offset 0. The rotation offset, forward and current right still come from the
// handler's fields, as they do for the hero.
void Self::GetDefaultCameraValues() {
  if (GorillaSpawnBool)
    PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet, forward, 0, Current_right);
  else
    PlayerCameraValues(Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet, forward,
                       right, Current_right);
}
void Self::PlayerLocomotionSpeed(float, float, float, float, float, float) {}
void Self::SelectedPLayer() {}
void Self::SetPlayerPref() {}
void Self::SetDefault_Controller() {}
void Self::ResetCameraRotation() {}
void Self::ResetControl() {}
void Self::BannersShow() {}
void Self::GetAllButton() {}
void Self::StartShootingCar() {}
void Self::SelectedSkin() {}
void Self::SelectedHair() {}
void Self::Restart() {}
void Self::WaitRestart() {}
void Self::AbilititesButtonState(bool State) {}
void Self::AbilititesButtonGameobject(bool State) {}

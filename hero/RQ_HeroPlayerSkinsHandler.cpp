#include "hero/RQ_HeroPlayerSkinsHandler.h"

engine::Ref<RQ_HeroPlayerSkinsHandler> RQ_HeroPlayerSkinsHandler::Instance;

void RQ_HeroPlayerSkinsHandler::Reflect(engine::TypeBuilder<RQ_HeroPlayerSkinsHandler>& t) {
  t.ExecutionOrder(-10)
      .Op("GetDefaultCameraValues", &RQ_HeroPlayerSkinsHandler::GetDefaultCameraValues)
      .Op("SetDefaultCamera_Values", &RQ_HeroPlayerSkinsHandler::SetDefaultCamera_Values);
}

void RQ_HeroPlayerSkinsHandler::Awake() { Instance = engine::Ref<RQ_HeroPlayerSkinsHandler>(*this); }

void RQ_HeroPlayerSkinsHandler::PlayerCameraValues(float lerpDefaultDistance, float defaultDistance,
                                                   float cameraDistance, float cameraHeight, float lerpHeight,
                                                   const engine::Vector3& offset, float forwardOffset,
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

void RQ_HeroPlayerSkinsHandler::GetDefaultCameraValues() {
  if (GorillaSpawnBool)
    PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet, forward, 0, Current_right);
  else
    PlayerCameraValues(Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet, forward,
                       right, Current_right);
}

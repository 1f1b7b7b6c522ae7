#include "vehicles/game/CarCameraSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "kits/carphysics/Camera.h"

using namespace engine;

Ref<CarCameraSettings> CarCameraSettings::Instance;

void CarCameraSettings::Reflect(TypeBuilder<CarCameraSettings>& t) {
  t.Op("ApplyCameraSettings", &CarCameraSettings::ApplyCameraSettings);
}

void CarCameraSettings::Awake() {
  if (!Instance) Instance = Ref<CarCameraSettings>(*this);
}

void CarCameraSettings::OnDestroy() {
  if (Instance.get() == this) Instance = {};
}

namespace {
// The scene's car camera, searched for once: every car copy made on entry looks it up, and a
// search walks the whole town. The handle empties when the camera goes (a scene change).
Ref<kit::car::Camera> SceneCarCamera() {
  static Ref<kit::car::Camera> found;
  if (!found) found = FindObjectOfType<kit::car::Camera>(true);
  return found;
}
}  // namespace

void CarCameraSettings::OnEnable() {
  if (!carCam) carCam = SceneCarCamera();
}

void CarCameraSettings::Start() {
  if (!carCam) carCam = SceneCarCamera();
}

bool CarCameraSettings::IsFollowed() const {
  return carCam && carCam->target && carCam->target->IsChildOf(transform());
}

void CarCameraSettings::Update() {
  if (IsFollowed()) ApplyCameraSettings();
}

void CarCameraSettings::ApplyCameraSettings() {
  if (!carCam) return;
  carCam->thirdPersonDistance = cameraDistance;
  carCam->thirdPersonHeight = cameraHeight;
}

void CarCameraSettings::SetCameraDistance(float value) {
  if (Instance && Instance->carCam) Instance->carCam->thirdPersonDistance = value;
}

void CarCameraSettings::SetCameraHeight(float value) {
  if (Instance && Instance->carCam) Instance->carCam->thirdPersonHeight = value;
}

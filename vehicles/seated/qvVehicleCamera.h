#pragma once
// The camera the player looks through while seated: inside (under the seat's pivot, shifting
// when looking far aside or up), outside (under the vehicle's outside pivot) and orbit (free,
// behind the vehicle at a zoomable distance). C cycles the views; each view updates in the
// pass its data asset names.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"
#include "vehicles/seated/qvVehicleCameraModeData.h"

namespace com::tarvel::games {

class qvVehicleCamera : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVehicleCamera, kit::chr::Behaviour)
 public:
  using VehicleCameraMode = qvVehicleCameraMode;

  kit::chr::InputBinding changeCameraViewInput{"C", "", ""};
  kit::chr::InputBinding cameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
  kit::chr::InputBinding cameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
  kit::chr::InputBinding cameraZoomInput{"Mouse ScrollWheel", "", ""};
  bool invertCameraInputHorizontal = false;
  bool invertCameraInputVertical = true;
  bool lockCameraInput = false;  // look reads zero and the view button is ignored
  engine::Ref<engine::Camera> localCamera;
  VehicleCameraMode cameraMode = VehicleCameraMode::None;
  std::shared_ptr<qvInsideModeData> insideModeData;
  std::shared_ptr<qvOutsideModeData> outsideModeData;
  std::shared_ptr<qvOrbitModeData> orbitModeData;
  bool debugMode = false;
  engine::Ref<engine::Transform> mainTarget;
  engine::Ref<engine::Transform> insidePivot, outsidePivot;
  engine::Vector2 input;  // this frame's look (x horizontal, y vertical)
  engine::Vector2 look;   // accumulated degrees: x yaw, y pitch
  float xLimitProportion = 0;
  float yMaxLimitProportion = 0;

  // A null target releases the camera. Starting views are placed as the view button would.
  void SetMainTarget(engine::Ref<engine::Transform> target, VehicleCameraMode defaultCameraMode,
                     engine::Ref<engine::Transform> insidePivot, engine::Ref<engine::Transform> outsidePivot,
                     std::shared_ptr<qvInsideModeData> insideModeData, std::shared_ptr<qvOutsideModeData> outsideModeData,
                     std::shared_ptr<qvOrbitModeData> orbitModeData);

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  virtual void UpdateCameraMode(qvUpdateMode pass);
  virtual void CameraZoomInput();
  void ChangeCameraViewInput();
  void CameraInput();
  void InsideCameraMode(float dt);
  void OutsideCameraMode(float dt);
  void OrbitCameraMode(float dt);

 private:
  void Release();
  void Enter(VehicleCameraMode mode);
  const qvCameraModeData* Data(VehicleCameraMode mode) const;
  bool Usable(VehicleCameraMode mode) const;
  bool Ready() const { return localCamera && mainTarget; }
  float dt_ = 0;
};

}  // namespace com::tarvel::games

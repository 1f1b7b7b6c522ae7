#pragma once
// The vehicle camera's three views and the data assets that tune each one.
#include "engine/math/Vector3.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

enum class qvVehicleCameraMode { None = 0, Inside, Outside, Orbit };
// The engine pass a view is updated in.
enum class qvUpdateMode { PhysicsStep = 0, Frame, LateFrame };

struct qvCameraRotationLimit {
  qvFloatOrigin horizontal{90, 0};     // degrees to either side
  qvFloatMinMax vertical{-75, 75, 0};  // degrees
  float rotationSpeed = 3;             // blend rate per second
};

struct qvCameraModeData {
  bool useMode = true;  // takes part in the view cycle
  qvCameraRotationLimit rotationLimit;
  qvUpdateMode updateMode = qvUpdateMode::LateFrame;
  virtual ~qvCameraModeData() = default;
};

struct qvInsideModeData : qvCameraModeData {
  float positioningSpeed = 10;
  float xMoveLookRange = 1.2f;       // greatest sideways shift
  float xMoveLookDeadRange = 0.25f;  // smaller sideways shifts are not made
  float yMaxMoveLookRange = 30;      // greatest upward shift
  float yMoveLookDeadRange = 25;     // smaller upward shifts are not made
};

struct qvOutsideModeData : qvCameraModeData {};

struct qvOrbitModeData : qvCameraModeData {
  engine::Vector3 mainTargetOffset{0, 1, 0};  // world axes
  qvFloatMinMax distance{2, 12, 0};
  float zoomSpeed = 10;
  float followSpeed = 5;
};

}  // namespace com::tarvel::games

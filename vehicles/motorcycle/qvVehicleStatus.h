#pragma once
// A vehicle-status icon driven by editor-wired events: hidden, on (green) or disabled (red,
// hidden again after a while).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

enum class VehicleStatus { None = 0, On = 1, Disabled = 2 };

class qvVehicleStatus : public qvBehaviour {
  ENGINE_COMPONENT(qvVehicleStatus, qvBehaviour)
 public:
  engine::Ref<engine::GameObject> vehicleIconObj;
  float disabledDuration = 2;  // seconds a disabled icon stays
  engine::Ref<engine::Image> vehicleIcon;
  engine::Color positiveColor{0, 1, 0, 1};
  engine::Color negativeColor{1, 0, 0, 1};

  void Awake() override;
  void SetStatus(int status);
  void DelayedDeactivate();

  static void Reflect(engine::TypeBuilder<qvVehicleStatus>& t) {
    t.Op("SetStatus", &qvVehicleStatus::SetStatus).Op("DelayedDeactivate", &qvVehicleStatus::DelayedDeactivate);
  }
};

}  // namespace com::tarvel::games

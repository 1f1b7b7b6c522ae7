#pragma once
// The tail lamp: on while the bike brakes (brake above 0.2 or the handbrake), its flare
// fading in and out.
#include "vehicles/motorcycle/qvVehicleLight.h"

namespace com::tarvel::games {

class qvBrakeLight : public qvVehicleLight {
  ENGINE_COMPONENT(qvBrakeLight, qvVehicleLight)
 public:
  void Start() override;
  virtual void OnUpdate(float dt);

 private:
  void OnDead(engine::GameObject* bike);
  int deadListener = 0;
};

}  // namespace com::tarvel::games

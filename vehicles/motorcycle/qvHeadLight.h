#pragma once
// The head lamp: on while a rider sits on the bike, unless it is switched by hand.
#include "vehicles/motorcycle/qvVehicleLight.h"

namespace com::tarvel::games {

class qvHeadLight : public qvVehicleLight {
  ENGINE_COMPONENT(qvHeadLight, qvVehicleLight)
 public:
  bool isManual = false;  // mounting and dismounting leave it alone

  void Start() override;
  void SetLight(bool on);

  static void Reflect(engine::TypeBuilder<qvHeadLight>& t) { t.Op("SetLight", &qvHeadLight::SetLight); }

 private:
  void Unsubscribe();
  int startListener = 0, finishListener = 0, deadListener = 0;
};

}  // namespace com::tarvel::games

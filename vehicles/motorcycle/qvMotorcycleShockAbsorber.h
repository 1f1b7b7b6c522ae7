#pragma once
// The rear shock absorber: turned toward the wheel like the swing arm and stretched along its
// length by how far the wheel stands from the pivot.
#include "vehicles/motorcycle/qvMotorcycleRearAxle.h"

namespace com::tarvel::games {

class qvMotorcycleShockAbsorber : public qvMotorcycleRearAxle {
  ENGINE_COMPONENT(qvMotorcycleShockAbsorber, qvMotorcycleRearAxle)
 public:
  float originDistance = 0;  // pivot-to-wheel distance at creation

  void Awake() override;
  void Start() override;
  void UpdateRotation() override {}
  virtual void UpdateScale();

 private:
  float WheelDistance() const;
};

}  // namespace com::tarvel::games

#pragma once
// The bike's camera: it sits at the view point viewSwitchCount picks from viewPoints (behind
// and above the bike when there are none) and looks at the bike, easing after it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BikeCamera : public engine::Behaviour {
  ENGINE_COMPONENT(BikeCamera, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BikeCamera>& t);

  engine::Ref<engine::Transform> target;  // the bike
  engine::Ref<engine::Transform> rider;   // the rider's seat; the camera looks just above it
  int viewSwitchCount = 0;
  std::vector<engine::Ref<engine::Transform>> viewPoints;
  float followSpeed = 8;  // per second
  float lookHeight = 1.0f;

  // Next view point (after the last, the first).
  void SwitchView();
  // The view point in use, missing when there is none.
  engine::Ref<engine::Transform> CurrentViewPoint() const;

  void LateUpdate() override;

 private:
  bool placed_ = false;
};

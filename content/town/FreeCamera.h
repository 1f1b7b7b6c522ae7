#pragma once
// A free-look camera for looking round the town while there is no hero to follow: hold the
// right mouse button to look, W A S D to move, Q and E down and up, Left Shift to go fast. Keys
// 1 to 9 jump to the town's viewpoints; F5, F6 and F7 switch the weather to day, night and rain.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace content {

class FreeCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FreeCamera, engine::Behaviour)
 public:
  float speed = 20;      // metres per second
  float fastFactor = 5;  // with Left Shift
  float lookSpeed = 30;  // degrees per unit of mouse axis
  std::vector<engine::Ref<engine::Transform>> viewpoints;

  // Puts the camera on viewpoint `index` (0-based); out of range does nothing.
  void JumpTo(int index);

  void Start() override;
  void Update() override;

 private:
  // Takes yaw and pitch from the present rotation.
  void ReadAngles();
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace content

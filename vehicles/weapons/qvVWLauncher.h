#pragma once
// Base of a vehicle's weapon launchers. A vehicle enables it with itself as the sender when a
// rider takes over and calls Shoot while the fire button is held. The mounted weapons, their
// ammunition, aiming and rate come with the vehicle weapons.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvVWLauncher : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWLauncher, kit::chr::Behaviour)
 public:
  bool isAvailable = true;  // has ammunition (or infinite)
  bool isOnAction = false;  // enabled by a vehicle
  engine::Ref<engine::Transform> sender;
  engine::Ref<engine::Rigidbody> senderRb;

  void SetEnable(engine::Ref<engine::Transform> vehicle, engine::Ref<engine::Rigidbody> body, bool enable) {
    sender = vehicle;
    senderRb = body;
    isOnAction = enable && isAvailable;
  }
  // One shot or volley at the current target.
  virtual void Shoot() {}
};

}  // namespace com::tarvel::games
